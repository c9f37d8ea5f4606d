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

// The few interface pieces the start-up scenes are made of, laid out on the game's 1080x1920 canvas.
class SceneUi {
public:
    // A root overlay canvas scaled from the reference resolution.
    static engine::GameObject& Canvas(engine::Engine& engine, const std::string& name, int sortingOrder = 0);
    static engine::GameObject& EventSystem(engine::Engine& engine);
    static engine::RectTransform& Rect(const std::string& name, engine::Transform& parent, engine::Vector2 size);
    // A rectangle over the whole parent in a flat colour.
    static engine::Image& Backdrop(const std::string& name, engine::Transform& parent, const engine::Color& color);
    static engine::Label& Text(const std::string& name, engine::Transform& parent, const std::string& text,
                               engine::Vector2 position, int fontSize);
};
