#include "foundation/core/DelayCall.h"

#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

engine::WeakRef<DelayCallRunner> DelayCall::delayCallRunner;

void DelayCall::Call(float delaySeconds, std::function<void()> callback) {
    Runner().StartRoutine(Run(delaySeconds, std::move(callback), {}, false));
}

void DelayCall::Call(const engine::Object& owner, float delaySeconds, std::function<void()> callback) {
    if (!owner.IsAlive()) return;
    Runner().StartRoutine(Run(delaySeconds, std::move(callback), engine::WeakRef<const engine::Object>(owner), true));
}

DelayCallRunner& DelayCall::Runner() {
    if (DelayCallRunner* runner = delayCallRunner.Get()) return *runner;
    engine::GameObject& object = engine::Engine::Current().CreateObject("DelayCallRunner");
    DelayCallRunner& runner = object.AddComponent<DelayCallRunner>();
    engine::DontDestroyOnLoad(object);
    delayCallRunner = &runner;
    return runner;
}

engine::Routine DelayCall::Run(float delaySeconds, std::function<void()> callback,
                               engine::WeakRef<const engine::Object> owner, bool owned) {
    // The first check runs inside Call, so a delay of 0 or less runs before Call returns.
    const double start = engine::Time::GameTimeExact();
    while (engine::Time::GameTimeExact() < start + delaySeconds) {
        if (owned && !owner) co_return;
        co_await engine::NextFrame{};
    }
    if (owned && !owner) co_return;
    if (callback) RunGuarded(callback);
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
