/*
 * Links objects into a tree and converts between local and world space. Only local values are
 * stored; world values are worked out on each read by climbing the parents, so moving a parent
 * needs no update of its children. Setting a world value converts it to a local one through the
 * parent. The child list may hold null gaps after a Detach, so code that walks it goes through
 * Children() or closes the gaps first.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"

namespace engine {

namespace {
// A turn of 90 degrees takes (1, 0) to (0, 1), up to rounding; z passes through.
Vector3 RotateZ(const Vector3& v, float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// An axis scaled to 0 can't be inverted; it gives 0 instead of infinity or NaN.
float SafeDivide(float value, float by) { return by == 0.0f ? 0.0f : value / by; }
}  // namespace

const std::vector<Transform*>& Transform::Children() const {
    CloseGaps();
    return children_;
}

// Keeps the order of the remaining children and renumbers their slots. It is const because readers
// call it, which is why the members it changes are mutable.
void Transform::CloseGaps() const {
    if (gaps_ == 0) return;
    std::erase(children_, nullptr);
    gaps_ = 0;
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->slot_ = i;
}

std::size_t Transform::SlotOf(const Transform& child) const {
    // slot_ is only a hint, since SetSiblingIndex moves entries without renumbering them. On a
    // miss one walk renumbers all the siblings. The child must be in this list.
    if (child.slot_ < children_.size() && children_[child.slot_] == &child) return child.slot_;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i]) children_[i]->slot_ = i;
    }
    return child.slot_;
}

void Transform::AddChild(Transform& child) {
    CloseGaps();
    child.parent_ = this;
    child.slot_ = children_.size();
    children_.push_back(&child);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(const std::string& childName) const {
    for (Transform* child : Children()) {
        if (child->GetGameObject().Name() == childName) return child;
    }
    return nullptr;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &other) return true;
    }
    return false;
}

void Transform::Detach() {
    if (!parent_) return;
    parent_->children_[parent_->SlotOf(*this)] = nullptr;
    ++parent_->gaps_;
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    // The world values and the active state are read before Detach, while they still come from the
    // old parent.
    const Vector3 worldPosition = Position();
    const Vector3 worldEuler = EulerAngles();
    const Vector3 worldScale = LossyScale();
    const bool wasActive = GetGameObject().ActiveInHierarchy();
    Detach();
    if (parent) parent->AddChild(*this);
    GetGameObject().RefreshActiveInHierarchy();
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetEulerAngles(worldEuler);
        // parent_ is the new parent by now: a world scale of 6 under a parent scale of 2 becomes a
        // local scale of 3.
        const Vector3 parentScale = parent_ ? parent_->LossyScale() : Vector3::One();
        localScale_ = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                       SafeDivide(worldScale.z, parentScale.z)};
    }
    GetEngine().OnReparented(GetGameObject(), wasActive);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return GetEngine().RootSiblingIndex(GetGameObject());
    parent_->CloseGaps();
    return static_cast<int>(parent_->SlotOf(*this));
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        GetEngine().SetRootSiblingIndex(GetGameObject(), index);
        return;
    }
    parent_->CloseGaps();
    auto& siblings = parent_->children_;
    const int before = static_cast<int>(parent_->SlotOf(*this));
    // The index counts places after the removal: moving B to 2 in A B C D leaves A C D, then gives
    // A C B D.
    siblings.erase(siblings.begin() + before);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    if (index != before) MarkChanged();
}

// For a child the count is one past the end once it has been taken out, and the clamp brings it
// back to the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->ChildCount() : 1 << 30); }

Vector3 Transform::TransformPoint(const Vector3& local) const {
    // Scales, then turns, then moves; InverseTransformPoint undoes the steps in reverse order.
    // Position() calls the parent's TransformPoint, so the recursion ends at the root.
    return Position() + RotateZ(local.Scaled(LossyScale()), EulerAngles().z);
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    const Vector3 unrotated = RotateZ(world - Position(), -EulerAngles().z);
    const Vector3 scale = LossyScale();
    return {SafeDivide(unrotated.x, scale.x), SafeDivide(unrotated.y, scale.y), SafeDivide(unrotated.z, scale.z)};
}

Vector3 Transform::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& world) {
    Change(localPosition_, parent_ ? parent_->InverseTransformPoint(world) : world);
}

Vector3 Transform::EulerAngles() const {
    // Angles are added per axis and not wrapped: 350 under a parent at 20 reads 370.
    return parent_ ? parent_->EulerAngles() + localEuler_ : localEuler_;
}

void Transform::SetEulerAngles(const Vector3& world) {
    Change(localEuler_, parent_ ? world - parent_->EulerAngles() : world);
}

Vector3 Transform::LossyScale() const {
    return parent_ ? parent_->LossyScale().Scaled(localScale_) : localScale_;
}

}  // namespace engine
