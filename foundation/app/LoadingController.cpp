/*
 * Loads the next scene with activation held back and polls it in a coroutine that also drives the
 * progress display. A pass that finds the load far enough along and the remote fetch done records
 * the time, and from then on MayActivate decides when the scene may enter.
 */
#include "foundation/app/LoadingController.h"

#include <algorithm>

#include "ads/front/Advertisements.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/UiTweens.h"
#include "foundation/core/NumberText.h"
#include "toolkit/analytics/NqFirebase.h"
#include "toolkit/remote_config/NqRemoteConfig.h"

namespace {

bool FetchDone() {
    const NqToolKit::NqRemoteConfig* remote = NqToolKit::NqFirebase::RemoteConfig();
    return remote != nullptr && remote->IsFetchDone;
}

}  // namespace

void LoadingController::Start() {
    _tickWaitData = 0;
    StartRoutine(LoadYourAsyncScene());
}

std::string LoadingController::PercentText(float fill) { return NumberText::Grouped(fill * 100.0f, 0) + "%"; }

engine::Routine LoadingController::LoadYourAsyncScene() {
    asyncOperation_ = GetEngine().Scenes().LoadSceneAsync(NextScene);
    if (!asyncOperation_) co_return;
    // Held back straight after the load starts, before the routine first waits, so the scene
    // cannot enter early.
    asyncOperation_->SetAllowSceneActivation(false);
    while (!asyncOperation_->IsDone()) {
        ShowProgress(asyncOperation_->Progress());
        co_await engine::WaitSeconds{PassInterval};
        if (!_allTaskLoadDone && asyncOperation_->Progress() >= ReadyProgress && FetchDone()) {
            _allTaskLoadDone = true;
            _callLoadNextScene = true;
            // Set once, as _allTaskLoadDone blocks this branch later; MayActivate measures its
            // wait from here.
            readyAt_ = engine::Time::GameTime();
        }
        // MayActivate is asked only after readyAt_ is set, because the flag is tested first.
        if (_callLoadNextScene && MayActivate()) asyncOperation_->SetAllowSceneActivation(true);
        co_await engine::NextFrame{};
    }
}

void LoadingController::ShowProgress(float progress) {
    // ReadyProgress counts as full: progress 0.45 shows as 50%, and 0.9 or more as 100%.
    const float fill = std::clamp(progress / ReadyProgress, 0.0f, 1.0f);
    if (engine::Image* image = ImageFill.Get()) engine::UiTweens::FillAmount(*image, fill, FillDuration);
    engine::Label* label = LoadingText.Get();
    if (label == nullptr) return;
    // The exact comparison works because the clamp returns 1.0f itself. After about ten passes at
    // full the label changes to the waiting text.
    if (fill == 1.0f) _tickWaitData += PassInterval;
    label->SetText(_tickWaitData > 1.0f ? WaitingText : PercentText(fill));
}

// Nothing in this pair asks for the app-open ad, so the scene does not wait for one longer than the
// front's own wait from start would.
bool LoadingController::MayActivate() const {
    const Advertisements& front = Advertisements::Instance();
    if (front.isShowedAppOpenWhenLoading) return true;
    // With readyAt_ 4 and an interval of 5, the scene may enter from game time 9.
    return engine::Time::GameTime() - readyAt_ >= front.intervalAppOpenFromStart;
}
