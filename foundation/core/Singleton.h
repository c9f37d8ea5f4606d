#pragma once

#include "engine/core/Component.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/TypeName.h"
#include "foundation/core/SingletonRegistry.h"

// Base of a scene component of which one instance lives across scene loads.
// T is the component type deriving from it.
template <typename T>
class Singleton : public engine::Component {
public:
    // The registered one, else the first in the loaded scenes, else a new object named after T.
    static T& Instance() { return Registry::FindOrMake(engine::TypeNameOf<T>()); }
    static bool HasInstance() { return Registry::Registered() != nullptr; }

    void OnCreate() override {
        GetTransform().SetParent(nullptr, false);
        // A component that Instance registered before this hook ran keeps itself.
        if (!Registry::Claim(Self())) {
            engine::Destroy(GetGameObject());
            return;
        }
        engine::DontDestroyOnLoad(GetGameObject());
    }

    void OnDestroy() override { Registry::Release(Self()); }

private:
    using Registry = SingletonRegistry<T>;
    T& Self() { return static_cast<T&>(*this); }
};
