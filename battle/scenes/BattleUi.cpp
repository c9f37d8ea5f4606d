/*
 * Builds interface pieces as children of a given parent and returns a reference to the new piece
 * for further setup. The pieces stack: Rect makes the object, Panel puts an image on it, Decor is
 * a Panel that ignores touches, and both kinds of button are a Face with a Caption inside. The
 * caption arithmetic measures from the centre of the button.
 */
#include "battle/scenes/BattleUi.h"

#include <algorithm>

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
    // Replaces the empty size passed above with the parent's extent.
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
    // The track is the parent and the fill its child at offset zero, so moving the track moves
    // both. The caller gets the fill, not the track.
    engine::Image& back = Decor(name + "Back", parent, size, position, GameplayLook::BarBack);
    engine::Image& fill = Panel(name, back.GetTransform(), size, {}, color);
    fill.type = engine::Image::Type::Filled;
    // Panel leaves touches as they are, so they are turned off here to match the track.
    fill.raycastTarget = false;
    return fill;
}

engine::Label& BattleUi::Text(const std::string& name, engine::Transform& parent, const std::string& text,
                              engine::Vector2 position, int fontSize, const engine::Color& color) {
    // The box is twice as high as the font size: size 52 gets a height of 104.
    return Widgets::Text(name, parent, {position, {GameplayLook::TextWidth, static_cast<float>(fontSize) * 2}}, text,
                         fontSize, color);
}

namespace {

engine::Button& Face(const std::string& name, engine::Transform& parent, engine::Vector2 size, engine::Vector2 position,
                     const engine::Color& color) {
    engine::Image& face = BattleUi::Panel(name, parent, size, position, color);
    auto& button = face.GetGameObject().AddComponent<engine::Button>();
    button.targetGraphic = &face;
    return button;
}

// The caption in the part of the button it may use, wrapped there when it is too long for one line.
void Caption(const std::string& name, engine::Button& button, const std::string& text, const Widgets::Box& box) {
    if (text.empty()) return;
    Widgets::Text(name + "Text", button.GetTransform(), box, text, GameplayLook::ButtonFont, GameplayLook::ButtonText);
}

}  // namespace

engine::Button& BattleUi::Button(const std::string& name, engine::Transform& parent, const std::string& text,
                                 engine::Vector2 size, engine::Vector2 position, const engine::Color& color) {
    engine::Button& button = Face(name, parent, size, position, color);
    const float pad = GameplayLook::CaptionPad;
    // The pad comes off both sides: a button 420 wide with a pad of 20 would leave 380 for the
    // caption.
    Caption(name, button, text, {{0, 0}, {size.x - 2 * pad, size.y}});
    return button;
}

engine::Button& BattleUi::VideoButton(const std::string& name, engine::Transform& parent, const std::string& text,
                                      engine::Vector2 size, engine::Vector2 position, const engine::Color& color) {
    using L = GameplayLook;
    engine::Button& button = Face(name, parent, size, position, color);
    // The mark is square and shrinks on low buttons, so that a pad stays free above and below it.
    const float mark = std::min(L::VideoMarkSide, size.y - 2 * L::CaptionPad);
    const float left = -size.x / 2 + L::CaptionPad;
    Decor("VideoMark", button.GetTransform(), {mark, mark}, {left + mark / 2, 0}, L::ButtonText, "Video");
    // Only half a pad separates mark and caption. With a size of 420 by 120, and supposing a pad
    // of 20 and a mark of 60, left is -190 and the mark's centre -160; the caption then runs from
    // -120 to 190, so its box is centred at 35 and is 310 wide.
    const float textLeft = left + mark + L::CaptionPad / 2, textRight = size.x / 2 - L::CaptionPad;
    Caption(name, button, text, {{(textLeft + textRight) / 2, 0}, {textRight - textLeft, size.y}});
    return button;
}
