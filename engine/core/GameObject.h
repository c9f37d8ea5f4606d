#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class Engine;
class Transform;

// A named scene object: a transform, components, an active flag and a scene it belongs to.
// Made by Engine::CreateObject; destroyed through engine::Destroy.
class GameObject : public Object {
public:
    GameObject(Engine& engine, std::string name, int scene);
    ~GameObject() override;

    Engine& GetEngine() const { return *engine_; }
    Transform& GetTransform() const { return *transform_; }
    int Scene() const { return scene_; }

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    // Kept up to date as objects are (de)activated and moved, so asking is cheap.
    bool ActiveInHierarchy() const { return activeInHierarchy_ && !destroyed_; }
    void SetActive(bool active);
    bool IsPendingDestroy() const { return pendingDestroy_; }

    // Adds a component. Outside a scene load its creation hook runs at once when the object is active.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && IsLive(*c)) return typed;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && IsLive(*c)) found.push_back(typed);
        }
        return found;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&found](const GameObject& object) {
            if (!found) found = object.GetComponent<T>();
        });
        return found;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitTree(includeInactive, [&found](const GameObject& object) {
            for (T* c : object.GetComponents<T>()) found.push_back(c);
        });
        return found;
    }
    template <typename T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Walks this object and its descendants depth first, in sibling order.
    template <typename Visit>
    void VisitTree(bool includeInactive, Visit&& visit) const;

private:
    friend class Engine;
    friend class Transform;
    void Attach(std::unique_ptr<Component> component);
    static bool IsLive(const Component& component);
    void InstallTransform(std::unique_ptr<Transform> transform);
    std::vector<GameObject*> ChildObjects() const;
    GameObject* ParentObject() const;
    // Takes the active state from the parent, and passes a change down.
    void RefreshActiveInHierarchy();

    Engine* engine_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int scene_;
    int layer_ = 0;
    long rootOrder_ = 0;
    std::size_t slot_ = 0;  // index in the engine's object list
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool pendingDestroy_ = false;
    bool destroying_ = false;
    bool destroyed_ = false;
};

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template <typename Visit>
void GameObject::VisitTree(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    visit(*this);
    for (const GameObject* child : ChildObjects()) child->VisitTree(includeInactive, visit);
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->ParentObject()) {
        if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace engine
