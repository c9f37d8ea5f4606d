#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Engine;
class GameObject;
class Image;
class Label;
class RectTransform;
class Transform;
}  // namespace engine

// The look of the game's screens and the few pieces they are made of, laid out on the game's 1080x1920
// canvas.
class SceneUi {
public:
    static constexpr engine::Color TitleBackground{0.96f, 0.78f, 0.86f};
    static constexpr engine::Color TitleInk{0.45f, 0.1f, 0.35f};
    static constexpr engine::Color HintInk{0.3f, 0.1f, 0.25f};
    static constexpr engine::Color OverlayDim{0.1f, 0.05f, 0.12f, 0.6f};
    // The loading overlay hides the scene below it whole, so its texts never lie across the scene's.
    static constexpr engine::Color LoadingBackdrop{0.1f, 0.05f, 0.12f, 1.0f};
    static constexpr engine::Color PanelColor{1.0f, 0.95f, 0.97f};
    static constexpr engine::Color ButtonColor{0.85f, 0.35f, 0.6f};

    // A root overlay canvas scaled from the reference resolution.
    static engine::GameObject& Canvas(engine::Engine& engine, const std::string& name, int sortingOrder = 0);
    static engine::GameObject& EventSystem(engine::Engine& engine);
    static engine::RectTransform& Rect(const std::string& name, engine::Transform& parent, engine::Vector2 size);
    // A rectangle over the whole parent in a flat colour.
    static engine::Image& Backdrop(const std::string& name, engine::Transform& parent, const engine::Color& color);
    // The start-up scenes' card: the game's name on its background.
    static engine::GameObject& TitleCard(engine::Engine& engine, const std::string& canvasName);
    static engine::Label& Text(const std::string& name, engine::Transform& parent, const std::string& text,
                               engine::Vector2 position, int fontSize);
};
