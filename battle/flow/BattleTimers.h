#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "foundation/core/DelayCall.h"

// Delayed steps of the battle's components on scaled game time, each owned by the component that
// started it: a step whose owner has gone is dropped, so no step checks for its owner itself.
class BattleTimers {
public:
    static void After(engine::Component& owner, float seconds, std::function<void()> step) {
        engine::WeakRef<engine::Component> self(&owner);
        DelayCall::Call(seconds, [self, step = std::move(step)] {
            if (self) step();
        });
    }

    template <typename Owner>
    static void After(Owner& owner, float seconds, void (Owner::*step)()) {
        engine::WeakRef<Owner> self(&owner);
        DelayCall::Call(seconds, [self, step] {
            if (Owner* alive = self.Get()) (alive->*step)();
        });
    }
};
