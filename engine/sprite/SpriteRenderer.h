#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/SceneDrawable.h"

namespace engine {

// A picture standing in the scene, centred on its object: size in world units times the object's
// scale, tinted by its colour. Without a picture name nothing is drawn.
class SpriteRenderer : public Component, public SceneDrawable {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string sprite, Vector2 size = {1.0f, 1.0f}) : sprite_(std::move(sprite)), size_(size) {}

    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { Change(sprite_, std::move(sprite)); }
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { Change(color_, color); }
    const Vector2& Size() const { return size_; }
    void SetSize(const Vector2& size) { Change(size_, size); }

    void DrawScene(RenderContext& context, const SceneView& view) override;

private:
    std::string sprite_;
    Vector2 size_{1.0f, 1.0f};
    Color color_ = Color::White();
};

}  // namespace engine
