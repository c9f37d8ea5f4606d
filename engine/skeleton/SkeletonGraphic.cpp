/*
 * Adds the drawer that brings the skeleton into the canvas, and lends the group alpha to DrawColor
 * for one Draw call.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphicDrawer.h"

namespace engine {

void SkeletonGraphic::OnCreate() {
    if (!GetComponent<SkeletonGraphicDrawer>()) GetGameObject().AddComponent<SkeletonGraphicDrawer>(*this);
}

void SkeletonGraphic::DrawFaded(RenderContext& context, const Rect& area, float groupAlpha) const {
    // Draw takes no alpha, so it travels through this member; restoring 1 keeps a later plain Draw
    // unfaded.
    groupAlpha_ = groupAlpha;
    Draw(context, area);
    groupAlpha_ = 1.0f;
}

Color SkeletonGraphic::DrawColor() const {
    const Color tint = SkeletonRenderer::DrawColor();
    // Alphas multiply: 0.5, 0.8 and 0.5 give 0.2.
    return {tint.r * color_.r, tint.g * color_.g, tint.b * color_.b, tint.a * color_.a * groupAlpha_};
}

}  // namespace engine
