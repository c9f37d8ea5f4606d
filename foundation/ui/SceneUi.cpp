/*
 * Makes the basic pieces of the game's screens: canvases, backdrops and texts. Each helper creates
 * the object, adds its components and returns a reference, so the caller can adjust it further.
 * TitleCard shows how they combine: a canvas first, then a backdrop and a text under its
 * transform.
 */
#include "foundation/ui/SceneUi.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr engine::Vector2 kReference{1080, 1920};
constexpr float kTextWidth = 1000;
}  // namespace

engine::GameObject& SceneUi::Canvas(engine::Engine& engine, const std::string& name, int sortingOrder) {
    engine::GameObject& object = engine.CreateObject<engine::RectTransform>(name);
    object.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    auto& scaler = object.AddComponent<engine::CanvasScaler>();
    scaler.referenceResolution = kReference;
    // Halfway between matching width and matching height, so neither side alone decides the scale
    // when the screen's shape differs from 1080x1920.
    scaler.matchWidthOrHeight = 0.5f;
    return object;
}

engine::GameObject& SceneUi::EventSystem(engine::Engine& engine) {
    engine::GameObject& object = engine.CreateObject("EventSystem");
    object.AddComponent<engine::EventSystem>();
    return object;
}

engine::RectTransform& SceneUi::Rect(const std::string& name, engine::Transform& parent, engine::Vector2 size) {
    return engine::RectTransform::Create(name, parent, size);
}

engine::Image& SceneUi::Backdrop(const std::string& name, engine::Transform& parent, const engine::Color& color) {
    // The empty size does not matter, because the rectangle is stretched to its parent next.
    engine::RectTransform& rect = Rect(name, parent, {});
    rect.StretchToParent();
    auto& image = rect.GetGameObject().AddComponent<engine::Image>();
    image.color = color;
    return image;
}

engine::Label& SceneUi::Text(const std::string& name, engine::Transform& parent, const std::string& text,
                             engine::Vector2 position, int fontSize) {
    // The box is twice the font size in height: a 96 point title gets 1000 by 192.
    engine::RectTransform& rect = Rect(name, parent, {kTextWidth, static_cast<float>(fontSize) * 2});
    rect.SetAnchoredPosition(position);
    auto& label = rect.GetGameObject().AddComponent<engine::Label>();
    label.SetText(text);
    label.fontSize = fontSize;
    // Keeps the text from catching presses meant for something beneath it.
    label.raycastTarget = false;
    return label;
}

engine::GameObject& SceneUi::TitleCard(engine::Engine& engine, const std::string& canvasName) {
    engine::GameObject& canvas = Canvas(engine, canvasName);
    Backdrop("Background", canvas.GetTransform(), TitleBackground);
    // Text returns the label by reference, so the colour can be set on the same line.
    Text("Title", canvas.GetTransform(), "Vestique", {0, 200}, 96).color = TitleInk;
    return canvas;
}
