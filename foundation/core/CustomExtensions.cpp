/*
 * Works out scroll positions that centre an element, and offers small quaternion and skeleton
 * helpers. ScrollToCenter clamps what GetNormalizeScroll returns; that measures the target's
 * offset from the viewport centre and has NormalizeScrollDistance turn it into a share of the
 * scrollable length. All these measures are taken in the viewport's local space, so they can be
 * compared directly.
 */
#include "foundation/core/CustomExtensions.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace {

float Along(const engine::Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// The vertical distance from the target's centre to the viewport's centre, in the viewport's space.
float CentreOffset(const engine::ScrollRect& scrollRect, const engine::RectTransform& target) {
    const engine::RectTransform* view = scrollRect.Viewport();
    if (!view) return 0.0f;
    const Bounds element = CustomExtensions::TransformBoundsTo(&target, *view);
    // Positive when the target lies below the centre: viewport centre 0 and target centre -150
    // give 150.
    return view->GetRect().Center().y - element.center.y;
}

}  // namespace

Bounds CustomExtensions::TransformBoundsTo(const engine::RectTransform* source, const engine::Transform& target) {
    if (!source) return {};
    std::array<engine::Vector3, 4> corners = source->GetWorldCorners();
    // Each corner is converted before the box is built, so a rotated or scaled source still gets a
    // box that encloses it in the target's axes.
    for (engine::Vector3& corner : corners) corner = target.InverseTransformPoint(corner);
    return Bounds::Around(corners);
}

float CustomExtensions::NormalizeScrollDistance(const engine::ScrollRect& scrollRect, int axis, float distance) {
    if (axis < 0 || axis > 2) {
        engine::Log::Error("[CustomExtensions] NormalizeScrollDistance: no axis " + std::to_string(axis));
        return 0.0f;
    }
    const engine::RectTransform* view = scrollRect.Viewport();
    // Without a viewport the distance counts as 0, so GetNormalizeScroll returns the current
    // position unchanged.
    if (!view) return 0.0f;
    const engine::Rect viewRect = view->GetRect();
    const engine::Vector3 viewSize{viewRect.width, viewRect.height, 0.0f};
    const Bounds content = TransformBoundsTo(scrollRect.content, *view);
    // Content 1000 long in a viewport of 400 hides 600, so a distance of 150 is a share of 0.25.
    const float hiddenLength = Along(content.Size(), axis) - Along(viewSize, axis);
    // Content that fits cannot scroll: no share of nothing.
    if (hiddenLength == 0.0f) return 0.0f;
    return distance / hiddenLength;
}

float CustomExtensions::GetNormalizeScroll(const engine::ScrollRect& scrollRect, const engine::RectTransform& target) {
    // Subtracting moves the position down for a target below the centre: from 1.0 with a share of
    // 0.25 it becomes 0.75. The result is not clamped here.
    return scrollRect.VerticalNormalizedPosition() -
           NormalizeScrollDistance(scrollRect, 1, CentreOffset(scrollRect, target));
}

void CustomExtensions::ScrollToCenter(engine::ScrollRect& scrollRect, const engine::RectTransform& target) {
    // A target near either end would need a position outside 0 to 1; the clamp stops at the end,
    // leaving it off centre.
    scrollRect.SetVerticalNormalizedPosition(std::clamp(GetNormalizeScroll(scrollRect, target), 0.0f, 1.0f));
}

engine::Vector3 CustomExtensions::ToEulerAngles(const engine::Quaternion& quaternion) {
    return quaternion.EulerAngles();
}

engine::Vector3 CustomExtensions::ToVector3(const engine::Quaternion& quaternion) {
    // Copies the raw x, y and z parts and drops w; these are not angles, which ToEulerAngles
    // gives.
    return {quaternion.x, quaternion.y, quaternion.z};
}

void CustomExtensions::ReloadSkeleton(engine::SkeletonAnimation* skeletonAnimation) {
    if (!skeletonAnimation) {
        engine::Log::Error("[CustomExtensions] ReloadSkeleton: no skeleton animation given");
        return;
    }
    const engine::Skeleton* skeleton = skeletonAnimation->GetSkeleton();
    if (!skeleton) {
        engine::Log::Error("[CustomExtensions] ReloadSkeleton: " + skeletonAnimation->GetGameObject().Name() +
                           " has no skeleton data");
        return;
    }
    // Initialize is run again with the data the current skeleton already uses, so nothing is
    // loaded from a file here.
    const auto data = skeleton->DataPointer();
    skeletonAnimation->Initialize(data);
}

float CustomExtensions::GetDurationAnimation(const engine::SkeletonRenderer* skeleton,
                                             const std::string& animationName) {
    if (!skeleton) {
        engine::Log::Error("[CustomExtensions] GetDurationAnimation: no skeletal animation given");
        return 0.0f;
    }
    if (!skeleton->GetSkeletonData()) {
        engine::Log::Error("[CustomExtensions] GetDurationAnimation: " + skeleton->GetGameObject().Name() +
                           " has no skeleton data");
        return 0.0f;
    }
    return skeleton->AnimationDuration(animationName);
}
