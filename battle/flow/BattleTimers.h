#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "foundation/core/DelayCall.h"

// Delayed steps of the battle's components on scaled game time, each owned by the component that
// started it: a step whose owner has gone is dropped, so no step checks for its owner itself.
class BattleTimers {
public:
    static void After(engine::Component& owner, float seconds, std::function<void()> step) {
        DelayCall::Call(owner, seconds, std::move(step));
    }

    template <typename Owner>
    static void After(Owner& owner, float seconds, void (Owner::*step)()) {
        Owner* self = &owner;
        DelayCall::Call(owner, seconds, [self, step] { (self->*step)(); });
    }
};
