/*
 * Keeps one start-up object alive across scenes and runs the start-up sequence from it. Start
 * applies the frame settings, initialises the analytics module and then waits for the remote
 * fetch, directly or through its event. After the fetch the ad bridge is created at once, and the
 * remote values are read after a further delay.
 */
#include "foundation/app/MainController.h"

#include <string>

#include "ads/front/Advertisements.h"
#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/log/Log.h"
#include "foundation/app/SceneChanger.h"
#include "toolkit/analytics/NqFirebase.h"
#include "toolkit/common/NqCommonConst.h"
#include "toolkit/remote_config/NqRemoteConfig.h"

void MainController::OnCreate() {
    if (MainController* kept = Instance(); kept != nullptr && kept != this) {
        // A second copy, such as one made by loading the boot scene again, removes itself and
        // leaves the kept one in place.
        engine::Destroy(GetGameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(GetGameObject());
}

void MainController::OnDestroy() {
    // Only the kept object clears the reference; a duplicate being destroyed must not.
    if (Instance() == this) instance.Reset();
}

void MainController::Start() {
    engine::Log::Info("Init Main Controller");
    engine::FrameSettings& settings = GetEngine().Settings();
    settings.vSyncCount = 0;
    settings.targetFrameRate = TargetFrameRate;
    settings.sleepTimeout = engine::FrameSettings::kNeverSleep;
    NqToolKit::NqFirebase& firebase = NqToolKit::NqFirebase::Instance();
    firebase.Initialize();
    // The listeners capture a weak reference, so an event raised after this object is gone does
    // nothing.
    engine::WeakRef<MainController> self(this);
    firebase.OnFirebaseInitializedEvent.Add([self](bool initialized) {
        if (MainController* controller = self.Get()) controller->HandleFirebaseInitDone(initialized);
    });
    // The event is raised once: when it came inside Initialize, act now.
    const NqToolKit::NqRemoteConfig* remote = NqToolKit::NqFirebase::RemoteConfig();
    if (remote != nullptr && remote->IsFetchDone) {
        InitPluginsAfterRemoteFetchDone();
    } else {
        firebase.OnRemoteFetchDoneEvent.Add([self] {
            if (MainController* controller = self.Get()) controller->InitPluginsAfterRemoteFetchDone();
        });
    }
    HandleSomeDebugTools();
}

void MainController::HandleSomeDebugTools() {
    // The console is shown exactly when DisableInGameDebug is false.
    if (engine::GameObject* console = _inGameDebugObj.Get()) console->SetActive(!NqToolKit::NqCommonConst::DisableInGameDebug);
}

void MainController::InitPluginsAfterRemoteFetchDone() {
    // The bridge doubles as the mark that this already ran. A repeat would replace it, leaving
    // pointers handed out by adsController dangling, and would schedule the delayed step again.
    if (_adsController) return;
    InitAds();
    Invoke(&MainController::DelayInitPlugin, DelayInitPluginSeconds);
}

// From here on IAdBridgeHolder::FindBridge can return a bridge.
void MainController::InitAds() { _adsController = std::make_unique<RkMobileAdImplement>(); }

void MainController::DelayInitPlugin() { UseDataConfig(); }

void MainController::UseDataConfig() {
    const NqToolKit::NqRemoteConfig* remote = NqToolKit::NqFirebase::RemoteConfig();
    // Without a remote configuration LevelShowVideoAdBattle keeps its initial -1.
    if (remote == nullptr) return;
    LevelShowVideoAdBattle = remote->GetIntCustomConfig(VideoBattleLevelKey);
    const int interType = remote->GetIntCustomConfig(InterTypeLevelKey);
    engine::Log::Info("==========> level_start_show_inter_test = " + std::to_string(interType));
}

void MainController::ActiveSceneMain() {
    Advertisements::Instance().LoadAdsManual();
    SceneChanger::Instance().LoadScene("Main");
}
