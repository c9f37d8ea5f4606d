#include "engine/sprite/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SceneView.h"

namespace engine {

void SpriteRenderer::DrawScene(RenderContext& context, const SceneView& view) {
    if (sprite_.empty()) return;
    const Vector3 position = GetTransform().Position();
    const auto centre = view.WorldToPixel(position);
    if (!centre) return;
    const Vector3 scale = GetTransform().LossyScale();
    const float unit = view.PixelsPerUnitAt(position);
    const float width = size_.x * std::fabs(scale.x) * unit;
    const float height = size_.y * std::fabs(scale.y) * unit;
    if (width <= 0.0f || height <= 0.0f) return;
    context.DrawPicture(sprite_, {centre->x - width * 0.5f, centre->y - height * 0.5f, width, height}, color_);
}

}  // namespace engine
