/*
 * Keeps a cached active state through the transform tree and takes ownership of components.
 * SetActive flips the object's own flag, refreshes the cache downwards and only then tells the
 * engine. The transform must be installed first, because parents and children are reached through
 * it.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name, int scene)
    : Object(std::move(name)), engine_(&engine), scene_(scene) {}

GameObject::~GameObject() { MarkDead(); }

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    // Read before the flag flips, so the engine can compare the old state with the new.
    const bool wasActive = ActiveInHierarchy();
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    engine_->OnActiveChanged(*this, wasActive);
}

void GameObject::RefreshActiveInHierarchy() {
    const GameObject* parent = ParentObject();
    const bool now = activeSelf_ && (!parent || parent->activeInHierarchy_);
    if (now == activeInHierarchy_) return;  // nothing below changes either
    // Must be stored before the recursion: each child reads its parent's cached value, not the
    // whole chain.
    activeInHierarchy_ = now;
    for (Transform* child : transform_->Children()) child->GetGameObject().RefreshActiveInHierarchy();
}

std::vector<GameObject*> GameObject::ChildObjects() const {
    std::vector<GameObject*> children;
    for (Transform* child : transform_->Children()) children.push_back(&child->GetGameObject());
    return children;
}

GameObject* GameObject::ParentObject() const {
    Transform* parent = transform_->Parent();
    return parent ? &parent->GetGameObject() : nullptr;
}

bool GameObject::IsLive(const Component& component) { return !component.destroyed_; }

void GameObject::InstallTransform(std::unique_ptr<Transform> transform) {
    transform->owner_ = this;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    // The reference is taken before the move, which leaves the pointer null.
    Component& ref = *component;
    components_.push_back(std::move(component));
    engine_->OnComponentAdded(ref);
}

}  // namespace engine
