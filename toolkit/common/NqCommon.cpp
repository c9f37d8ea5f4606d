/*
 * Keeps one host component per engine run, publishes the loaded settings to static configuration,
 * and watches the connection from its Update. Shared state lives in a single Statics record that
 * holds weak references to the host and its canvas plus the initialized flag. Instance creates or
 * replaces the host on demand, and UI goes through it, so popup and toast calls work without prior
 * set-up. Initialize has to run before the loaded settings take effect; the watch then reads the
 * published values, not the settings object.
 */
#include "toolkit/common/NqCommon.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "toolkit/common/ConnectionManager.h"
#include "toolkit/common/NqCommonCanvas.h"
#include "toolkit/common/NqCommonConfig.h"
#include "toolkit/common/NqCommonConst.h"
#include "toolkit/common/NqCommonPopupLoading.h"
#include "toolkit/common/NqDebugLog.h"
#include "toolkit/common/ToastNoVideo1.h"
#include "engine/service/PersistentState.h"

namespace NqToolKit {

// The record is built on first use, so it is ready even for code that runs during static
// initialization.
NqCommon::Statics& NqCommon::Self() {
    static Statics statics;
    return statics;
}

NqCommon& NqCommon::Instance() {
    Statics& self = Self();
    // A host left over from another engine counts as missing, even if its reference still
    // resolves.
    if (!self.instance || &self.instance->GetEngine() != &engine::Engine::Current()) {
        // The host went with its engine: this is a new run.
        if (self.initialized) Reset();
        engine::Engine& engine = engine::Engine::Current();
        engine::GameObject& object = engine.CreateObject("NqCommon");
        engine.DontDestroyOnLoad(object);
        // Reset assigns into the same record that self refers to, so these writes land in the
        // cleared record and have to come after it.
        self.go = &object;
        self.instance = &object.AddComponent<NqCommon>();
        self.ui = &NqCommonCanvas::Create(object.GetTransform());
    }
    return *self.instance;
}

NqCommonCanvas& NqCommon::UI() {
    // Called for its side effect: it makes sure that ui is set before the next line dereferences
    // it.
    Instance();
    return *Self().ui;
}

void NqCommon::Reset() {
    // The record holds only weak references, so this forgets the host without destroying its
    // object.
    Self() = Statics{};
    NqCommonConst::Reset();
    NqCommonConfig::Reset();
    ConnectionManager::Reset();
}

void NqCommon::Initialize() {
    if (Self().initialized) return;
    LogDebugGameProces("Common", "Initialize Helper");
    // Set before loading, so a failed load is not tried again on the next call; only Reset opens
    // the way for another.
    Self().initialized = true;
    if (std::optional<CommonSettings> loaded = CommonSettings::Load()) {
        commonSettings = std::move(*loaded);
    } else {
        // Go on with a new asset's values: the connection watch stays on, debug stays available.
        engine::Log::Error("Not Found Common Setting. Go to RkPlugins > Setting!");
        commonSettings = CommonSettings{};
    }
    PublishSettings();
    NqCommonConfig::LoadProbePages();
    // Assumes a working connection until the first check says otherwise, so callers are not told
    // they are offline at start-up.
    connectionResult = ConnectionResult::Working;
}

bool NqCommon::IsInitialized() const { return Self().initialized; }

void NqCommon::PublishSettings() {
    NqCommonConst::EnableProductBuild = commonSettings.EnableProductBuild;
    // A product build overrides the single switches: with DisableAllDebugLog false in the
    // settings, true is still published.
    if (commonSettings.EnableProductBuild) {
        NqCommonConst::DisableAllDebugLog = true;
        NqCommonConst::DisableAllDebugMode = true;
        NqCommonConst::DisableInGameDebug = true;
    } else {
        NqCommonConst::DisableAllDebugLog = commonSettings.DisableAllDebugLog;
        NqCommonConst::DisableAllDebugMode = commonSettings.DisableAllDebugMode;
        NqCommonConst::DisableInGameDebug = commonSettings.DisableInGameDebug;
    }
    NqCommonConst::PolicyLink = commonSettings.PolicyLink;
    NqCommonConst::TermOfService = commonSettings.TermOfService;
    NqCommonConst::PackageNameIOS = commonSettings.PackageNameIOS;
    NqCommonConfig::EnableNetworkReachable = commonSettings.EnableCheckNetworkReachability;
    NqCommonConfig::EnableInternetConnection = commonSettings.EnableCheckInternetConnection;
    NqCommonConfig::IntervalCheckInternetConnection = commonSettings.IntervalCheckConnection;
}

bool NqCommon::IsInternetAvailability() const {
    return !NqCommonConfig::EnableNetworkReachable || connectionResult == ConnectionResult::Working;
}

void NqCommon::Update() {
    // The test comes before the addition, so the check runs on the frame after a full second has
    // gathered. With frames of 0.25 s the sum reaches 1 on the fourth frame and the check runs on
    // the fifth. Any surplus over a second is dropped.
    if (_tickOne >= 1) {
        _tickOne = 0;
        HandleCheckInternet();
    }
    _tickOne += engine::Time::DeltaTime();
}

// Goes from cheap to costly: the switch, then the device's own reachability, then a real probe.
// The first two steps can settle the result on each call; only the probe is limited by the
// interval.
void NqCommon::HandleCheckInternet() {
    if (!NqCommonConfig::EnableNetworkReachable) return;
    if (engine::Device::InternetReachability() == engine::NetworkReachability::NotReachable) {
        HandleConnectionResult(ConnectionResult::NetworkCardDisabled);
        return;
    }
    if (!NqCommonConfig::EnableInternetConnection) {
        HandleConnectionResult(ConnectionResult::Working);
        return;
    }
    const float least = NqCommonConfig::MinIntervalCheckInternetConnection;
    // While the connection is down the shortest interval applies, so a recovery is noticed soon.
    // While it works, the configured interval applies but never falls below the minimum: with a
    // minimum of 5, a setting of 30 gives 30 and a setting of 0 gives 5.
    const float interval = connectionResult != ConnectionResult::Working
                               ? least
                               : std::max(least, static_cast<float>(NqCommonConfig::IntervalCheckInternetConnection));
    if (engine::Time::GameTime() - lastTimeCheckInternetConnection < interval) return;
    // The answer may come after the host is gone, so the callback checks the weak reference first.
    engine::WeakRef<NqCommon> self(this);
    ConnectionManager::Instance().CheckConnection([self](ConnectionResult result) {
        if (NqCommon* host = self.Get()) host->HandleConnectionResult(result);
    });
    // Stamped when the probe is sent, not when it is answered, so a slow probe does not lengthen
    // the interval.
    lastTimeCheckInternetConnection = engine::Time::GameTime();
}

void NqCommon::HandleConnectionResult(ConnectionResult result) {
    LogDebug("==> Handle Connection Result " + NameOf(result));
    connectionResult = result;
}

void NqCommon::LogDebug(std::string_view msg) const {
    if (!NqCommonConst::DisableAllDebugLog) engine::Log::Info("[RkCommon] " + std::string(msg));
}

void NqCommon::LogDebugGameProces(std::string_view logname, std::string_view msg) const {
    if (!NqCommonConst::DisableAllDebugLog) NqDebugLog::LogDebugGameProces(logname, msg);
}

void NqCommon::ShowLoading(bool isHasIconAd, float timeOut) { UI().PopupLoading->ShowLoading(isHasIconAd, timeOut); }

void NqCommon::HideLoading() { UI().PopupLoading->HideLoading(); }

void NqCommon::ShowToastNoVideo() {
    InvokeLater(NO_VIDEO_DELAY, [] {
        // The canvas is looked up when the delay ends, not when the call is made.
        ToastNoVideo1& toast = *UI().goToastNoVideo;
        // Switching off and on again gives a toast that is already showing a fresh activation; it
        // must be active before StartShow.
        toast.GetGameObject().SetActive(false);
        toast.GetGameObject().SetActive(true);
        toast.StartShow(NO_VIDEO_TEXT);
    });
}

}  // namespace NqToolKit

namespace {
// Put back as a fresh process has it (between tests).
[[maybe_unused]] const bool kPersistentState = engine::PersistentState::Register("NqCommon", [] { NqToolKit::NqCommon::Reset(); });
}  // namespace
