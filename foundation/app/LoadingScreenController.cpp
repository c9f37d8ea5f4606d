/*
 * Starts the load once the remote configuration is fetched, either at creation or from the fetch
 * event. The routine holds the scene back, waits briefly and asks the ad front to show its ad; the
 * callback, LoadCompleted, is what releases the scene.
 */
#include "foundation/app/LoadingScreenController.h"

#include "ads/front/Advertisements.h"
#include "engine/core/Engine.h"
#include "engine/core/WeakRef.h"
#include "toolkit/analytics/NqAnalytics.h"
#include "toolkit/analytics/NqFirebase.h"
#include "toolkit/remote_config/NqRemoteConfig.h"

void LoadingScreenController::OnCreate() {
    // The event is raised once: when it came before this scene, start now.
    const NqToolKit::NqRemoteConfig* remote = NqToolKit::NqFirebase::RemoteConfig();
    if (remote != nullptr && remote->IsFetchDone) {
        LoadGame();
        return;
    }
    // The listener can outlive this component, so it holds a weak reference and does nothing once
    // the component is gone.
    engine::WeakRef<LoadingScreenController> self(this);
    NqToolKit::NqFirebase::Instance().OnRemoteFetchDoneEvent.Add([self] {
        if (LoadingScreenController* controller = self.Get()) controller->LoadGame();
    });
}

void LoadingScreenController::LoadGame() { StartRoutine(LoadYourAsyncScene()); }

engine::Routine LoadingScreenController::LoadYourAsyncScene() {
    // Stored before the ad is requested, because LoadCompleted needs the operation to release it.
    asyncOperation = GetEngine().Scenes().LoadSceneAsync(NextSceneIndex);
    if (asyncOperation) asyncOperation->SetAllowSceneActivation(false);
    co_await engine::WaitSeconds{StartDelay};
    Advertisements& front = Advertisements::Instance();
    front.AllowShowAppOpenWhenAppPause(true);
    engine::WeakRef<LoadingScreenController> self(this);
    front.ShowAppOpenWhenLoading([self] {
        if (LoadingScreenController* controller = self.Get()) controller->LoadCompleted();
    });
    // This loop only records in _allTaskLoadDone that the load got far enough; it does not let the
    // scene in. Without an operation it ends at once.
    while (asyncOperation && !asyncOperation->IsDone() && !_allTaskLoadDone) {
        co_await engine::WaitSeconds{PollInterval};
        if (asyncOperation->Progress() >= ReadyProgress) _allTaskLoadDone = true;
        co_await engine::NextFrame{};
    }
}

void LoadingScreenController::LoadCompleted() {
    if (NqToolKit::NqAnalytics* analytics = NqToolKit::NqAnalytics::Instance()) analytics->LoadingEnd();
    Advertisements::Instance().LoadAdsManual();
    // Comes last, after the analytics call and the ad loading have been issued, since it lets the
    // scene change go ahead.
    if (asyncOperation) asyncOperation->SetAllowSceneActivation(true);
}
