#include "foundation/app/scenes/Widgets.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

engine::RectTransform& Widgets::Rect(const std::string& name, engine::Transform& parent, const Box& box) {
    return engine::RectTransform::Create(name, parent, box.size, box.position);
}

engine::RectTransform& Widgets::Page(const std::string& name, engine::Transform& parent) {
    engine::RectTransform& rect = Rect(name, parent, {});
    rect.StretchToParent();
    return rect;
}

engine::Image& Widgets::Picture(const std::string& name, engine::Transform& parent, const Box& box,
                                const engine::Color& color) {
    engine::RectTransform& rect = Rect(name, parent, box);
    auto& image = rect.GetGameObject().AddComponent<engine::Image>();
    image.SetPicture(name, box.size);
    image.color = color;
    return image;
}

engine::Label& Widgets::Text(const std::string& name, engine::Transform& parent, const Box& box,
                             const std::string& text, int fontSize, const engine::Color& color) {
    engine::RectTransform& rect = Rect(name, parent, box);
    auto& label = rect.GetGameObject().AddComponent<engine::Label>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.color = color;
    label.raycastTarget = false;
    return label;
}

engine::Button& Widgets::Button(const std::string& name, engine::Transform& parent, const Box& box,
                                const engine::Color& color, const std::string& caption, int fontSize) {
    engine::RectTransform& rect = Rect(name, parent, box);
    auto& image = rect.GetGameObject().AddComponent<engine::Image>();
    image.color = color;
    auto& button = image.GetGameObject().AddComponent<engine::Button>();
    button.targetGraphic = &image;
    if (!caption.empty()) Text("Label", image.GetTransform(), {{0, 0}, box.size}, caption, fontSize, {1, 1, 1});
    return button;
}

engine::Button& Widgets::Switch(const std::string& name, const std::string& caption, engine::Transform& parent,
                                const SwitchRow& row, int column) {
    const float x = row.step * static_cast<float>(column);
    Text(name + "Name", parent, {{x, row.nameY}, row.nameSize}, caption, row.nameFont, row.ink);
    // No caption on the switch itself, so its picture's name, on or off, is what it shows.
    return Button(name, parent, {{x, row.y}, row.size}, row.color);
}

engine::GameObject& Widgets::SelectedMark(engine::Transform& parent, const Box& box, const engine::Color& color) {
    engine::Image& ribbon = Picture("SelectedMark", parent, box, color);
    ribbon.SetPicture("");
    ribbon.raycastTarget = false;
    Text("Label", ribbon.GetTransform(), {{0, 0}, box.size}, "Selected", static_cast<int>(box.size.y * 0.6f), {1, 1, 1});
    ribbon.GetGameObject().SetActive(false);
    return ribbon.GetGameObject();
}

engine::Label* Widgets::Caption(const engine::Button& button) {
    engine::Transform* label = button.GetTransform().Find("Label");
    return label ? label->GetGameObject().GetComponent<engine::Label>() : nullptr;
}
