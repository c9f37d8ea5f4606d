#pragma once

#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

// The loading component of the second start-up pair: loads the scene "Game" by name with activation
// held back, shows the progress as a fill and a percentage, and lets the scene in once the remote
// configuration is done and an app-open ad was shown while loading, or once the front's app-open
// wait from start has passed without one.
class LoadingController : public engine::Component {
public:
    static constexpr const char* NextScene = "Game";
    static constexpr const char* WaitingText = "Waiting Data...";
    static constexpr float PassInterval = 0.1f;
    static constexpr float FillDuration = 0.1f;
    static constexpr float ReadyProgress = 0.9f;

    engine::WeakRef<engine::Label> LoadingText;
    engine::WeakRef<engine::Image> ImageFill;
    bool _allTaskLoadDone = false;
    bool _callLoadNextScene = false;
    float _tickWaitData = 0;

    void Start() override;

    // "57%": the whole percentage of a fill of 0 to 1.
    static std::string PercentText(float fill);

private:
    engine::Routine LoadYourAsyncScene();
    void ShowProgress(float progress);
    bool MayActivate() const;

    std::shared_ptr<engine::AsyncOperation> asyncOperation_;
    // Game time at which the scene became ready to go in.
    float readyAt_ = 0;
};
