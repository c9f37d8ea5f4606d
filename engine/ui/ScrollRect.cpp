/*
 * Moves content under a viewport, measuring in the viewport's own units. Direct setters, wheel
 * steps, drags and the per-frame glide all end in MoveContent, which shifts the content in world
 * space and then raises the event. OffsetAt tells how far a position lies outside the ends:
 * ScrollBy applies that correction in full, Drag softens it into a rubber stretch, and Glide
 * springs it away over several frames. LateUpdate measures the speed during a drag, and Glide uses
 * it up after release.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRects.h"

namespace engine {

namespace {
float Min(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float Extent(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Below this the spring back and the glide stop where they are, so a list at rest stays at rest.
constexpr float kRestSpeed = 1.0f;
constexpr float kRestDistance = 0.5f;

// How far the content shows past its end for a pull this far past it: ever less per unit pulled.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // Nears viewSize as the pull grows: with a view of 400, a pull of 100 shows about 48 and a
    // pull of 400 about 142.
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring toward the target (the usual game-engine smoothing).
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // Keeps omega finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x), so a long frame still settles toward the target; x = 1 gives about
    // 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step reached or crossed the target from either side; it then lands there with
    // no speed left to swing back.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        speed = 0.0f;
    }
    return output;
}
}  // namespace

RectTransform* ScrollRect::Viewport() const {
    return viewport ? viewport : dynamic_cast<RectTransform*>(&GetTransform());
}

Rect ScrollRect::ViewBounds() const {
    const RectTransform* view = Viewport();
    return view ? view->GetRect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    const RectTransform* view = Viewport();
    if (!content || !view) return {};
    std::array<Vector3, 4> corners = content->GetWorldCorners();
    // In viewport space the box can be compared directly with ViewBounds, even when the two are
    // scaled or rotated differently.
    for (Vector3& c : corners) c = view->InverseTransformPoint(c);
    return BoundsOf(corners);
}

float ScrollRect::Normalized(int axis) const {
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const float room = Extent(bounds, axis) - Extent(view, axis);
    // Content that fits has no range to divide by, so the answer is one end or the other.
    if (room <= 0.0f) return Min(view, axis) > Min(bounds, axis) ? 1.0f : 0.0f;
    // A view from 0 to 400 over content from -150 to 850 has room 600, so this gives 150 / 600 =
    // 0.25.
    return (Min(view, axis) - Min(bounds, axis)) / room;
}

Vector2 ScrollRect::NormalizedPosition() const { return {Normalized(0), Normalized(1)}; }

void ScrollRect::SetNormalized(int axis, float value) {
    if (!content) return;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const float room = Extent(bounds, axis) - Extent(view, axis);
    // The inverse of Normalized: with the view at 0 and room 600, 0.25 puts the content's min edge
    // at -150.
    const float wantedMin = Min(view, axis) - value * room;
    const float delta = wantedMin - Min(bounds, axis);
    if (delta == 0.0f) return;
    MoveContent(axis == 0 ? Vector2{delta, 0} : Vector2{0, delta});
}

void ScrollRect::MoveContent(const Vector2& viewportDelta) {
    const RectTransform* view = Viewport();
    // Subtracting the transformed origin cancels the viewport's position and leaves only its
    // rotation and scale.
    const Vector3 worldDelta = view->TransformPoint(viewportDelta) - view->TransformPoint({});
    content->SetPosition(content->Position() + worldDelta);
    onValueChanged_.Invoke(NormalizedPosition());
}

void ScrollRect::SetNormalizedPosition(const Vector2& position) {
    // Each axis that moves raises its own event, so the first of two still reports the old y.
    SetNormalized(0, position.x);
    SetNormalized(1, position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalized(0, value); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalized(1, value); }

Vector2 ScrollRect::ContentMin() const {
    const Rect bounds = ContentBounds();
    return {bounds.x, bounds.y};
}

void ScrollRect::SetContentMin(const Vector2& wanted) {
    const Vector2 move = wanted - ContentMin();
    if (move != Vector2{}) MoveContent(move);
}

Vector2 ScrollRect::OffsetAt(const Vector2& min) const {
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    Vector2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        const float room = Extent(bounds, axis) - Extent(view, axis);
        // The min edge may go down to where the far edge meets the viewport's far edge; a content
        // without room keeps its top edge (vertical) or its left edge (horizontal) in place.
        const float lowest = axis == 1 || room > 0.0f ? Min(view, axis) - room : Min(view, axis);
        // In a view from 0 to 400, content 1000 high may have its min edge between -600 and 0.
        // Content 300 high has room -100, so both limits are 100 and its top stays at 400. The
        // limits never cross, as clamp requires.
        const float highest = room > 0.0f ? Min(view, axis) : lowest;
        At(offset, axis) = std::clamp(At(min, axis), lowest, highest) - At(min, axis);
    }
    return offset;
}

void ScrollRect::ScrollBy(const Vector2& delta) {
    if (!content) return;
    Vector2 wanted = ContentMin();
    wanted.x += horizontal ? delta.x : 0.0f;
    wanted.y += vertical ? delta.y : 0.0f;
    // The correction is taken at the wanted position, so a step too far stops exactly at the end.
    SetContentMin(wanted + OffsetAt(wanted));
}

Vector2 ScrollRect::LocalPoint(const Vector2& world) const {
    const Vector3 local = Viewport()->InverseTransformPoint({world.x, world.y, 0.0f});
    return {local.x, local.y};
}

void ScrollRect::BeginDrag(const Vector2& world) {
    if (!content || !IsActiveAndEnabled()) return;
    dragging_ = true;
    velocity = {};
    // Measured against the viewport, which stays put while the content moves under the pointer.
    pointerStart_ = LocalPoint(world);
    contentStart_ = ContentMin();
    // Starts the speed measurement here, so the first sample does not include movement from before
    // the drag.
    previous_ = contentStart_;
}

void ScrollRect::Drag(const Vector2& world) {
    if (!dragging_ || !content) return;
    const Vector2 pointer = LocalPoint(world) - pointerStart_;
    // Worked out from the drag's start each time; building on the current, already stretched
    // position would apply the rubber effect again and again.
    Vector2 position = contentStart_;
    position.x += horizontal ? pointer.x : 0.0f;
    position.y += vertical ? pointer.y : 0.0f;
    const Vector2 offset = OffsetAt(position);
    const Vector2 view{ViewBounds().width, ViewBounds().height};
    for (int axis = 0; axis < 2; ++axis) {
        // Adding the offset returns to the end, and subtracting the rubber share lets part of the
        // pull show: 100 past an end at 0 in a view of 400 ends up at about 48.
        if (At(offset, axis) != 0.0f) At(position, axis) += At(offset, axis) - RubberDelta(At(offset, axis), At(view, axis));
    }
    SetContentMin(position);
}

void ScrollRect::EndDrag() { dragging_ = false; }

void ScrollRect::Scroll(const Vector2& notches) {
    if (!content || !IsActiveAndEnabled()) return;
    // One notch away from the player at sensitivity 100 lowers the content by 100, bringing its
    // upper part into view.
    Vector2 delta{notches.x, -notches.y};
    // A list that moves one way only takes either wheel.
    if (vertical && !horizontal && std::abs(delta.x) > std::abs(delta.y)) delta = {0.0f, delta.x};
    if (horizontal && !vertical && std::abs(delta.y) > std::abs(delta.x)) delta = {delta.y, 0.0f};
    ScrollBy(delta * scrollSensitivity);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    const float dt = GetEngine().GetClock().unscaledDeltaTime;
    // The speed below divides by dt.
    if (dt <= 0.0f) return;
    if (!dragging_) Glide(dt);
    const Vector2 now = ContentMin();
    // Blends toward the latest speed, by 20% for a frame of 0.02 s and fully from 0.1 s on.
    // Holding the pointer still therefore lets the speed fade before release.
    if (dragging_ && inertia) velocity = Vector2::Lerp(velocity, (now - previous_) * (1.0f / dt), std::min(1.0f, dt * 10.0f));
    previous_ = now;
}

// Past an end the content springs back; inside, it glides on and slows down.
void ScrollRect::Glide(float dt) {
    const Vector2 offset = OffsetAt(ContentMin());
    if (offset == Vector2{} && velocity == Vector2{}) return;
    Vector2 position = ContentMin();
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = At(velocity, axis);
        float& at = At(position, axis);
        if (!(axis == 0 ? horizontal : vertical)) {
            speed = 0.0f;
        } else if (At(offset, axis) != 0.0f) {
            const float target = at + At(offset, axis);
            at = SmoothDamp(at, target, speed, elasticity, dt);
            if (std::abs(speed) < kRestSpeed) speed = 0.0f;
            // The spring only creeps closer, so the last bit is snapped; the offset is then zero
            // and Glide can return early.
            if (std::abs(target - at) < kRestDistance) {
                at = target;
                speed = 0.0f;
            }
        } else if (inertia) {
            // The power makes the slowdown independent of frame rate: at 0.135, a speed of 1000 is
            // about 135 after one second.
            speed *= std::pow(decelerationRate, dt);
            if (std::abs(speed) < kRestSpeed) speed = 0.0f;
            // This may carry the content past an end; the next frame finds an offset and the
            // spring takes over with this speed.
            at += speed * dt;
        } else {
            speed = 0.0f;
        }
    }
    SetContentMin(position);
}

void ScrollRect::OnDisable() {
    // Without this reset, a re-enabled list would carry on with the old drag or glide.
    dragging_ = false;
    velocity = {};
}

}  // namespace engine
