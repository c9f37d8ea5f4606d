/*
 * Builds single interface pieces in code and returns the new component by reference, so the caller
 * can go on setting it up. Each piece starts in Rect, which creates the named rectangle under the
 * parent; the other methods then add their components to that rectangle's object.
 */
#include "ads/views/AdViewParts.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace NqToolKit {

engine::RectTransform& AdViewParts::Rect(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                                         engine::Vector2 position) {
    return engine::RectTransform::Create(name, parent, size, position);
}

// The label comes back without a text of its own; the caller sets one when it has it.
engine::Label& AdViewParts::Text(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                                 engine::Vector2 position, int fontSize, const engine::Color& ink,
                                 engine::TextAlign alignment) {
    auto& label = Rect(name, parent, size, position).GetGameObject().AddComponent<engine::Label>();
    label.fontSize = fontSize;
    label.color = ink;
    label.alignment = alignment;
    label.raycastTarget = false;
    return label;
}

engine::Image& AdViewParts::Picture(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                                    engine::Vector2 position) {
    auto& image = Rect(name, parent, size, position).GetGameObject().AddComponent<engine::Image>();
    image.raycastTarget = false;
    return image;
}

engine::Button& AdViewParts::Button(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                                    engine::Vector2 position, const engine::Color& fill) {
    engine::RectTransform& rect = Rect(name, parent, size, position);
    // The image goes on first because the button takes it as its target graphic. Its raycastTarget
    // is left as it is, unlike in Text and Picture, whose pieces must not catch taps.
    auto& image = rect.GetGameObject().AddComponent<engine::Image>();
    image.color = fill;
    auto& button = rect.GetGameObject().AddComponent<engine::Button>();
    button.targetGraphic = &image;
    return button;
}

}  // namespace NqToolKit
