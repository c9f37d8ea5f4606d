#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "foundation/core/DelayCallRunner.h"

// Runs an action once after a delay of game time, on the engine's delayed calls (see
// engine/core/Timing.md). A delay of 0 or less runs before Call returns. A scheduled call can't be
// cancelled; it waits while the time scale is 0, and an action that throws is logged as a warning.
class DelayCall {
public:
    // Survives scene loads: it belongs to a hidden persistent runner.
    static void Call(float delaySeconds, std::function<void()> callback);
    // Owned by the component that asks: dropped unrun once the owner is destroyed or its scene
    // unloads, so the callback needs no check that its owner still lives.
    static void Call(engine::Component& owner, float delaySeconds, std::function<void()> callback);

private:
    static DelayCallRunner& Runner();
    static void Schedule(engine::Component& owner, float delaySeconds, std::function<void()> callback);
    static void RunGuarded(const std::function<void()>& callback);

    static engine::WeakRef<DelayCallRunner> delayCallRunner;
};
