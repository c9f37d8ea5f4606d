#pragma once

#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "foundation/core/Bounds.h"

namespace engine {
class RectTransform;
class ScrollRect;
class SkeletonAnimation;
class SkeletonRenderer;
class Transform;
}  // namespace engine

// Bounds and scrolling helpers for interface rectangles, rotation conversions and skeleton look-ups.
class CustomExtensions {
public:
    // The box, in the target's local space, of the source's four world corners; empty without a source.
    static Bounds TransformBoundsTo(const engine::RectTransform* source, const engine::Transform& target);
    // The distance as a share of the content's hidden length along the axis (0 x, 1 y, 2 z), both in
    // the viewport's space. Content that fits (nothing hidden) or another axis gives 0.
    static float NormalizeScrollDistance(const engine::ScrollRect& scrollRect, int axis, float distance);
    // Scrolls vertically so the target's centre comes to the viewport's centre, within the scroll range.
    static void ScrollToCenter(engine::ScrollRect& scrollRect, const engine::RectTransform& target);
    // The vertical position that ScrollToCenter would aim for, neither clamped nor applied.
    static float GetNormalizeScroll(const engine::ScrollRect& scrollRect, const engine::RectTransform& target);

    // The rotation's angles in degrees, each in [0, 360).
    static engine::Vector3 ToEulerAngles(const engine::Quaternion& quaternion);
    static engine::Vector3 ToVector3(const engine::Quaternion& quaternion);

    // Builds the animation's skeleton again from its data; an error without one.
    static void ReloadSkeleton(engine::SkeletonAnimation* skeletonAnimation);
    // The named animation's duration in seconds; 0 (with an error) when the skeleton, its data or the
    // animation is missing.
    static float GetDurationAnimation(const engine::SkeletonRenderer* skeleton, const std::string& animationName);
};
