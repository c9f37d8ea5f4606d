/*
 * Works out a rectangle's size and place from its anchors, pivot, size delta and parent rectangle.
 * The anchored position is not stored: it is the local position minus a reference point that moves
 * with the layout. Layout setters therefore go through ChangeLayout, which notes the anchored
 * positions of the subtree, applies the edit and writes them back as new local positions. Sizes
 * are computed on demand by walking up the parents.
 */
#include "engine/ui/RectTransform.h"

#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/UiRects.h"

namespace engine {

namespace {
using Kept = std::vector<std::pair<RectTransform*, Vector2>>;

// Descent stops at a child that is not a rectangle: rectangles below it have no parent rectangle,
// so their reference point is zero and this change cannot shift it.
void KeepAnchored(RectTransform& rect, Kept& kept) {
    kept.emplace_back(&rect, rect.AnchoredPosition());
    for (Transform* child : rect.Children()) {
        if (auto* childRect = dynamic_cast<RectTransform*>(child)) KeepAnchored(*childRect, kept);
    }
}

Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

RectTransform& RectTransform::Create(const std::string& name, Transform& parent, const Vector2& size) {
    GameObject& object = parent.GetEngine().CreateObject<RectTransform>(name, &parent);
    auto& rect = dynamic_cast<RectTransform&>(object.GetTransform());
    rect.SetSizeDelta(size);
    return rect;
}

RectTransform& RectTransform::Create(const std::string& name, Transform& parent, const Vector2& size,
                                     const Vector2& position) {
    RectTransform& rect = Create(name, parent, size);
    rect.SetAnchoredPosition(position);
    return rect;
}

template <typename Edit>
void RectTransform::ChangeLayout(Edit&& edit) {
    Kept kept;
    // Must run before the edit, while the old reference points can still be computed. Example: a
    // parent 100 wide with a centred pivot has a child anchored at its right edge, local x 40, so
    // anchored x is 40 - 50 = -10. Widened to 200, the reference becomes 100 and the child is put
    // at 90.
    KeepAnchored(*this, kept);
    edit();
    MarkChanged();
    for (auto& [rect, anchored] : kept) rect->SetAnchoredPosition(anchored);
}

RectTransform* RectTransform::ParentRect() const { return dynamic_cast<RectTransform*>(Parent()); }

void RectTransform::SetAnchorMin(const Vector2& anchor) {
    if (anchor == anchorMin_) return;
    ChangeLayout([&] { anchorMin_ = anchor; });
}

void RectTransform::SetAnchorMax(const Vector2& anchor) {
    if (anchor == anchorMax_) return;
    ChangeLayout([&] { anchorMax_ = anchor; });
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    ChangeLayout([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(const Vector2& pivot) {
    if (pivot == pivot_) return;
    ChangeLayout([&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(const Vector2& sizeDelta) {
    if (sizeDelta == sizeDelta_) return;
    ChangeLayout([&] { sizeDelta_ = sizeDelta; });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const RectTransform* parent = ParentRect();
    const Vector2 parentSize = parent ? parent->Size() : Vector2{};
    Vector2 delta = sizeDelta_;
    if (axis == Axis::Horizontal) {
        // With a parent 400 wide and anchors at 0.25 and 0.75, the span is 200, so a wanted size
        // of 300 gives a delta of 100. Without a parent rectangle the delta is the size itself, as
        // in Size.
        delta.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    } else {
        delta.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    }
    SetSizeDelta(delta);
}

void RectTransform::StretchToParent() {
    ChangeLayout([&] {
        anchorMin_ = {0, 0};
        anchorMax_ = {1, 1};
        sizeDelta_ = {0, 0};
    });
    // ChangeLayout has just restored the old anchored position, so the offset has to be cleared
    // afterwards.
    SetAnchoredPosition({0, 0});
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return {};
    const Rect parentRect = parent->GetRect();
    // The point at the pivot's share of the way between the anchors. When both anchors coincide
    // the pivot drops out.
    const Vector2 span = anchorMin_ + Scale(anchorMax_ - anchorMin_, pivot_);
    return Vector2{parentRect.x, parentRect.y} + Scale(span, {parentRect.width, parentRect.height});
}

Vector2 RectTransform::AnchoredPosition() const { return LocalPosition().XY() - AnchorReference(); }

void RectTransform::SetAnchoredPosition(const Vector2& position) {
    const Vector2 local = AnchorReference() + position;
    SetLocalPosition({local.x, local.y, LocalPosition().z});
}

Vector2 RectTransform::Size() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return sizeDelta_;
    // Coinciding anchors leave just the delta; full stretch in a parent 400 wide with a delta of
    // -40 gives 360.
    return Scale(parent->Size(), anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::GetRect() const {
    const Vector2 size = Size();
    // The pivot is the origin: width 200 with pivot 0.25 runs from -50 to 150.
    return {-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = GetRect();
    return {TransformPoint({r.x, r.y}), TransformPoint({r.x, r.YMax()}), TransformPoint({r.XMax(), r.YMax()}),
            TransformPoint({r.XMax(), r.y})};
}

Rect RectTransform::WorldRect() const { return BoundsOf(GetWorldCorners()); }

bool RectTransform::ContainsWorldPoint(const Vector2& world) const {
    // Scaled to nothing on an axis, it covers nothing (the inverse would put every point at its pivot).
    const Vector3 scale = LossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    // Testing in local space keeps the hit area exact for a rotated rectangle, where the world box
    // would be too large.
    const Vector3 local = InverseTransformPoint(world);
    return GetRect().Contains(local.XY());
}

}  // namespace engine
