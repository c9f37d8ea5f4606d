#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRects.h"

namespace engine {

namespace {
float Min(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float Extent(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }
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
    for (Vector3& c : corners) c = view->InverseTransformPoint(c);
    return BoundsOf(corners);
}

float ScrollRect::Normalized(int axis) const {
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const float room = Extent(bounds, axis) - Extent(view, axis);
    if (room <= 0.0f) return Min(view, axis) > Min(bounds, axis) ? 1.0f : 0.0f;
    return (Min(view, axis) - Min(bounds, axis)) / room;
}

Vector2 ScrollRect::NormalizedPosition() const { return {Normalized(0), Normalized(1)}; }

void ScrollRect::SetNormalized(int axis, float value) {
    if (!content) return;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const float room = Extent(bounds, axis) - Extent(view, axis);
    const float wantedMin = Min(view, axis) - value * room;
    const float delta = wantedMin - Min(bounds, axis);
    if (delta == 0.0f) return;
    MoveContent(axis == 0 ? Vector2{delta, 0} : Vector2{0, delta});
}

void ScrollRect::MoveContent(const Vector2& viewportDelta) {
    const RectTransform* view = Viewport();
    const Vector3 worldDelta = view->TransformPoint(viewportDelta) - view->TransformPoint({});
    content->SetPosition(content->Position() + worldDelta);
    onValueChanged_.Invoke(NormalizedPosition());
}

void ScrollRect::SetNormalizedPosition(const Vector2& position) {
    SetNormalized(0, position.x);
    SetNormalized(1, position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalized(0, value); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalized(1, value); }

void ScrollRect::ScrollBy(const Vector2& delta) {
    if (!content) return;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    Vector2 move{horizontal ? delta.x : 0.0f, vertical ? delta.y : 0.0f};
    // Keep the content covering the viewport: its min edge stays between the two limits.
    const auto limit = [](float d, float contentMin, float viewMin, float room) {
        const float lowest = viewMin - std::max(room, 0.0f);
        return std::clamp(contentMin + d, lowest, viewMin) - contentMin;
    };
    move.x = limit(move.x, bounds.x, view.x, bounds.width - view.width);
    move.y = limit(move.y, bounds.y, view.y, bounds.height - view.height);
    if (move == Vector2{}) return;
    MoveContent(move);
}

}  // namespace engine
