#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderContext.h"

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
class Transform;
}  // namespace engine

namespace NqToolKit {

// The interface pieces the ad module's panels and sample screens are made of, placed by size and
// anchored position in the parent's canvas units.
class AdViewParts {
public:
    static engine::RectTransform& Rect(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                                       engine::Vector2 position);
    // A label that lets taps through.
    static engine::Label& Text(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                               engine::Vector2 position, int fontSize, const engine::Color& ink,
                               engine::TextAlign alignment = engine::TextAlign::Center);
    // A picture that lets taps through.
    static engine::Image& Picture(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                                  engine::Vector2 position);
    // A flat-coloured button.
    static engine::Button& Button(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                                  engine::Vector2 position, const engine::Color& fill);
};

}  // namespace NqToolKit
