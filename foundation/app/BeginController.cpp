/*
 * Waits for the end of the first frame, then starts the scene load and stays suspended until it is
 * done.
 */
#include "foundation/app/BeginController.h"

#include <memory>

#include "engine/core/Engine.h"

void BeginController::Start() { StartRoutine(DelayLoadScene()); }

engine::Routine BeginController::DelayLoadScene() {
    co_await engine::EndOfFrame{};
    const std::shared_ptr<engine::AsyncOperation> load = GetEngine().Scenes().LoadSceneAsync(LoadingScene);
    if (!load) co_return;
    // The raw pointer stays valid during the wait because load, held in the coroutine's frame,
    // keeps the operation alive.
    const engine::AsyncOperation* operation = load.get();
    co_await engine::WaitUntil{[operation] { return operation->IsDone(); }};
}
