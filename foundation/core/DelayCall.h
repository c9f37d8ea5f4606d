#pragma once

#include <functional>

#include "engine/core/Routine.h"
#include "engine/core/WeakRef.h"
#include "foundation/core/DelayCallRunner.h"

// Runs an action once after a delay of game time. A scheduled call can't be cancelled; it
// survives scene loads and waits while the time scale is 0.
class DelayCall {
public:
    static void Call(float delaySeconds, std::function<void()> callback);

private:
    static DelayCallRunner& Runner();
    static engine::Routine Run(float delaySeconds, std::function<void()> callback);
    static void RunGuarded(const std::function<void()>& callback);

    static engine::WeakRef<DelayCallRunner> delayCallRunner;
};
