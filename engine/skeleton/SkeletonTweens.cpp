/*
 * Builds tweens that read and write a skeleton's colour through its renderer.
 */
#include "engine/skeleton/SkeletonTweens.h"

namespace engine {
namespace {

Skeleton* SkeletonOf(SkeletonRenderer* renderer) { return renderer->GetSkeleton(); }

}  // namespace

Tweens::ColorTween SkeletonTweens::Tint(SkeletonRenderer& target, const Color& end, float duration) {
    // The getter and setter look the skeleton up at each call, because Initialize replaces it;
    // without one the getter gives white and the setter does nothing.
    SkeletonRenderer* r = &target;
    return Tweens::To(
        target, [r] { return SkeletonOf(r) ? SkeletonOf(r)->GetColor() : Color::White(); },
        [r](Color c) {
            if (SkeletonOf(r)) SkeletonOf(r)->SetColor(c);
        },
        end, duration);
}

Tweens::FloatTween SkeletonTweens::Fade(SkeletonRenderer& target, float alpha, float duration) {
    SkeletonRenderer* r = &target;
    return Tweens::To(
        target, [r] { return SkeletonOf(r) ? SkeletonOf(r)->GetColor().a : 1.0f; },
        [r](float a) {
            // Starts from the current colour at each step, so red, green and blue changes made
            // meanwhile survive.
            if (SkeletonOf(r)) SkeletonOf(r)->SetColor(SkeletonOf(r)->GetColor().WithAlpha(a));
        },
        alpha, duration);
}

}  // namespace engine
