#include "battle/scenes/BattleUi.h"

#include "battle/scenes/GameplayLook.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/view/UiView.h"
#include "foundation/app/scenes/Widgets.h"

engine::RectTransform& BattleUi::Rect(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                                      engine::Vector2 position) {
    return engine::RectTransform::Create(name, parent, size, position);
}

engine::GameObject& BattleUi::Screen(const std::string& name, engine::Transform& parent) {
    engine::RectTransform& rect = Rect(name, parent, {});
    rect.StretchToParent();
    rect.GetGameObject().AddComponent<engine::UiView>();
    return rect.GetGameObject();
}

engine::Image& BattleUi::Panel(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                               engine::Vector2 position, const engine::Color& color, const std::string& picture) {
    auto& image = Rect(name, parent, size, position).GetGameObject().AddComponent<engine::Image>();
    image.color = color;
    if (!picture.empty()) image.SetPicture(picture, size);
    return image;
}

engine::Image& BattleUi::Decor(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                               engine::Vector2 position, const engine::Color& color, const std::string& picture) {
    engine::Image& image = Panel(name, parent, size, position, color, picture);
    image.raycastTarget = false;
    return image;
}

engine::Image& BattleUi::Fill(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                              engine::Vector2 position, const engine::Color& color) {
    engine::Image& back = Decor(name + "Back", parent, size, position, GameplayLook::BarBack);
    engine::Image& fill = Panel(name, back.GetTransform(), size, {}, color);
    fill.type = engine::Image::Type::Filled;
    fill.raycastTarget = false;
    return fill;
}

engine::Label& BattleUi::Text(const std::string& name, engine::Transform& parent, const std::string& text,
                              engine::Vector2 position, int fontSize, const engine::Color& color) {
    return Widgets::Text(name, parent, {position, {GameplayLook::TextWidth, static_cast<float>(fontSize) * 2}}, text,
                         fontSize, color);
}

engine::Button& BattleUi::Button(const std::string& name, engine::Transform& parent, const std::string& text,
                                 engine::Vector2 size, engine::Vector2 position, const engine::Color& color) {
    engine::Image& face = Panel(name, parent, size, position, color);
    auto& button = face.GetGameObject().AddComponent<engine::Button>();
    button.targetGraphic = &face;
    if (!text.empty()) {
        Text(name + "Text", face.GetTransform(), text, {}, GameplayLook::ButtonFont, GameplayLook::ButtonText);
    }
    return button;
}
