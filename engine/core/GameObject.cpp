#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name, int scene)
    : Object(std::move(name)), engine_(&engine), scene_(scene) {}

GameObject::~GameObject() { MarkDead(); }

bool GameObject::ActiveInHierarchy() const {
    if (destroyed_) return false;
    for (const Transform* t = transform_; t; t = t->Parent()) {
        if (!t->GetGameObject().activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    const bool wasActive = ActiveInHierarchy();
    activeSelf_ = active;
    engine_->OnActiveChanged(*this, wasActive);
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
    Component& ref = *component;
    components_.push_back(std::move(component));
    engine_->OnComponentAdded(ref);
}

}  // namespace engine
