#pragma once

#include <memory>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// The loading scene's component: once the remote configuration is done it loads the home scene in
// the background with activation held back, gives the app-open ad its chance over the loading
// screen and lets the home scene in when that is over.
class LoadingScreenController : public engine::Component {
public:
    static constexpr int NextSceneIndex = 2;
    static constexpr float StartDelay = 0.5f;
    static constexpr float PollInterval = 0.1f;
    static constexpr float ReadyProgress = 0.9f;

    // The background load of the home scene; none until the routine starts.
    std::shared_ptr<engine::AsyncOperation> asyncOperation;
    bool _allTaskLoadDone = false;

    void OnCreate() override;

    // A second run of the loading routine; nothing calls it.
    void LoadGame();
    // The end of loading: analytics, the ads loaded by hand, and the held scene let in.
    void LoadCompleted();

private:
    engine::Routine LoadYourAsyncScene();
};
