#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

// Position, rotation (Euler degrees; only z turns positions) and scale in a hierarchy of objects.
class Transform : public Component {
public:
    Transform* Parent() const { return parent_; }
    const std::vector<Transform*>& Children() const;
    int ChildCount() const { return static_cast<int>(Children().size()); }
    Transform* GetChild(int index) const;
    Transform* Find(const std::string& childName) const;
    Transform& Root();

    // Re-parents; with worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& other) const;

    const Vector3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& position) { Change(localPosition_, position); }
    const Vector3& LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(const Vector3& euler) { Change(localEuler_, euler); }
    const Vector3& LocalScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale) { Change(localScale_, scale); }

    Vector3 Position() const;
    void SetPosition(const Vector3& world);
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& world);
    Vector3 LossyScale() const;

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;

private:
    friend class Engine;
    friend class GameObject;
    void Detach();
    void AddChild(Transform& child);
    std::size_t SlotOf(const Transform& child) const;
    void CloseGaps() const;

    Transform* parent_ = nullptr;
    // A child that leaves blanks its slot; the gaps close on the next look at the list, so taking
    // many children away (a parent destroyed, many destroyed in one frame) costs one pass.
    mutable std::vector<Transform*> children_;
    mutable std::size_t gaps_ = 0;
    mutable std::size_t slot_ = 0;  // index in the parent's list, checked before use
    Vector3 localPosition_;
    Vector3 localEuler_;
    Vector3 localScale_ = Vector3::One();
};

}  // namespace engine
