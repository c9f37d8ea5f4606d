#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Engine;
class GameObject;
class Transform;

// A behaviour attached to a scene object. The engine calls its hooks: creation (when its object is
// first active), enable, start (once, before its first step), the per-frame step and late step,
// disable, destroy, and the application's pause, focus and quit.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& GetGameObject() const { return *owner_; }
    Transform& GetTransform() const;
    Engine& GetEngine() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsCreated() const { return created_; }
    bool IsStarted() const { return started_; }

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The defaults do nothing: a component that keeps one is left out of that step from then on.
    virtual void Update() { keepsDefaultUpdate_ = true; }
    virtual void LateUpdate() { keepsDefaultLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Starts a routine owned by this component; it stops when the object is deactivated or destroyed.
    int StartRoutine(Routine routine);
    void StopRoutine(int id);
    void StopAllRoutines();

    // Calls the operation once, this many seconds of game time from now, while this component lives.
    void InvokeLater(float seconds, std::function<void()> operation);
    template <typename T>
    void Invoke(void (T::*operation)(), float seconds) {
        T* self = static_cast<T*>(this);
        InvokeLater(seconds, [self, operation] { (self->*operation)(); });
    }

    template <typename T>
    T* GetComponent() const;

    // The component's type name, for logs.
    std::string TypeName() const;

protected:
    // What is drawn changed: a window draws its next frame (see Engine::MarkChanged).
    void MarkChanged() const;
    // Sets a value that shows in the picture, marking it changed only when it differs.
    template <typename T, typename V>
    void Change(T& field, V&& value) {
        if (field == value) return;
        field = std::forward<V>(value);
        MarkChanged();
    }

private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool enableCalled_ = false;  // OnEnable ran and no OnDisable since
    bool started_ = false;
    bool pendingDestroy_ = false;
    bool destroying_ = false;
    bool destroyed_ = false;
    bool keepsDefaultUpdate_ = false;
    bool keepsDefaultLateUpdate_ = false;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

inline bool Component::IsActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_->ActiveInHierarchy(); }

template <typename T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace engine
