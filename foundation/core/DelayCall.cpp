/*
 * Runs a callback after a delay on behalf of either a shared persistent runner or a component the
 * caller names. Both public calls meet in Schedule, which drops an empty callback, runs one
 * without delay at once and leaves the rest to the owning component's InvokeLater. Either way the
 * callback runs inside RunGuarded, so its exceptions stop there.
 */
#include "foundation/core/DelayCall.h"

#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/log/Log.h"

engine::WeakRef<DelayCallRunner> DelayCall::delayCallRunner;

void DelayCall::Call(float delaySeconds, std::function<void()> callback) {
    Schedule(Runner(), delaySeconds, std::move(callback));
}

void DelayCall::Call(engine::Component& owner, float delaySeconds, std::function<void()> callback) {
    // Checked before Schedule, because a delay of 0 would otherwise run the callback at once for a
    // destroyed owner.
    if (!owner.IsAlive()) return;
    Schedule(owner, delaySeconds, std::move(callback));
}

DelayCallRunner& DelayCall::Runner() {
    // The weak reference reads as null once the runner is destroyed, and the next call then builds
    // a new one.
    if (DelayCallRunner* runner = delayCallRunner.Get()) return *runner;
    engine::GameObject& object = engine::Engine::Current().CreateObject("DelayCallRunner");
    DelayCallRunner& runner = object.AddComponent<DelayCallRunner>();
    engine::DontDestroyOnLoad(object);
    delayCallRunner = &runner;
    return runner;
}

void DelayCall::Schedule(engine::Component& owner, float delaySeconds, std::function<void()> callback) {
    if (!callback) return;
    if (delaySeconds <= 0.0f) {
        RunGuarded(callback);
        return;
    }
    owner.InvokeLater(delaySeconds, [callback = std::move(callback)] { RunGuarded(callback); });
}

void DelayCall::RunGuarded(const std::function<void()>& callback) {
    static const std::string prefix = "<color=yellow> DelayCall ► </color>An error occurred during callback execution: ";
    try {
        callback();
    } catch (const std::exception& error) {
        engine::Log::Warning(prefix + error.what());
    } catch (...) {
        engine::Log::Warning(prefix + "unknown error");
    }
}
