#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/WeakRef.h"
#include "foundation/core/DelayCallRunner.h"

// Runs an action once after a delay of game time. A scheduled call can't be cancelled; it
// survives scene loads and waits while the time scale is 0.
class DelayCall {
public:
    static void Call(float delaySeconds, std::function<void()> callback);
    // Owned by the component (or object) that asks: dropped unrun once the owner is destroyed or its
    // scene unloads, so the callback needs no check that its owner still lives.
    static void Call(const engine::Object& owner, float delaySeconds, std::function<void()> callback);

private:
    static DelayCallRunner& Runner();
    static engine::Routine Run(float delaySeconds, std::function<void()> callback,
                               engine::WeakRef<const engine::Object> owner, bool owned);
    static void RunGuarded(const std::function<void()>& callback);

    static engine::WeakRef<DelayCallRunner> delayCallRunner;
};
