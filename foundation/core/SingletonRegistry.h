#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/WeakRef.h"

// The one registered component of a kind T: found in the loaded scenes or made on first use.
// The registration is a weak reference, so a component destroyed with its scene (or its engine)
// reads as none.
template <typename T>
class SingletonRegistry {
public:
    static T* Registered() { return instance_.Get(); }

    // The registered component; else the first active one in the loaded scenes; else a new
    // object with a `Made` component (whose creation hook runs at once outside a scene load).
    template <typename Made = T>
    static T& FindOrMake(const std::string& objectName) {
        if (T* registered = Registered()) return *registered;
        engine::Engine& engine = engine::Engine::Current();
        for (T* found : engine.FindAll<T>()) {
            if (found->GetGameObject().IsPendingDestroy()) continue;
            instance_ = found;
            return *found;
        }
        T& made = engine.CreateObject(objectName).template AddComponent<Made>();
        instance_ = &made;
        return made;
    }

    // At creation: registers `self` unless another component is registered already.
    static bool Claim(T& self) {
        if (T* registered = Registered(); registered && registered != &self) return false;
        instance_ = &self;
        return true;
    }

    // At destruction: the next lookup searches again.
    static void Release(const T& self) {
        if (Registered() == &self) instance_.Reset();
    }

private:
    inline static engine::WeakRef<T> instance_;
};
