/*
 * Turns the object's world position and scale into a pixel rectangle and hands it to the shared
 * skeleton drawing.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/SceneView.h"

namespace engine {

void SkeletonAnimation::DrawScene(RenderContext& context, const SceneView& view) {
    const Vector3 position = GetTransform().Position();
    const auto feet = view.WorldToPixel(position);
    if (!feet) return;
    const Vector3 scale = GetTransform().LossyScale();
    const float unit = view.PixelsPerUnitAt(position);
    // The sign is dropped, so a mirrored scale still gives a positive size.
    const float width = size.x * std::fabs(scale.x) * unit;
    const float height = size.y * std::fabs(scale.y) * unit;
    if (width <= 0.0f || height <= 0.0f) return;
    // The position is the bottom centre: 200 by 400 pixels with feet at (300, 500) start at (200,
    // 100).
    Draw(context, {feet->x - width * 0.5f, feet->y - height, width, height});
}

}  // namespace engine
