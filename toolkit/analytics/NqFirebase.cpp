/*
 * Starts the analytics module once per engine run and joins its services. Initialize reads the
 * stored activity record and the settings, counts the session and day, adds the services to its
 * own object, then starts a routine that waits for the dependency check. The check's callback sets
 * the shared flags and starts remote configuration; once the done flag is set, the routine
 * attaches messaging, logs the loading start and, whatever the outcome, sends the opening events.
 * The activity record stays in memory until a pause, a quit or OnAppInactive saves it.
 */
#include "toolkit/analytics/NqFirebase.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/math/Saturating.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/android/AndroidDevice.h"
#include "platform/firebase/FirebaseApp.h"
#include "platform/firebase/FirebaseMessaging.h"
#include "toolkit/analytics/NqAdjust.h"
#include "toolkit/analytics/NqAnalytics.h"
#include "toolkit/analytics/NqFirebaseData.h"
#include "toolkit/analytics/NqLevelTracking.h"
#include "toolkit/common/NqCommon.h"
#include "toolkit/common/NqCommonConst.h"
#include "toolkit/common/NqDebugLog.h"
#include "toolkit/remote_config/NqRemoteConfig.h"
#include "toolkit/remote_config/RemoteText.h"
#include "engine/service/PersistentState.h"

namespace NqToolKit {

NqFirebase::Statics& NqFirebase::Self() {
    static Statics statics;
    return statics;
}

NqFirebase::NqFirebase() = default;

NqFirebase& NqFirebase::Instance() {
    Statics& self = Self();
    engine::Engine& engine = engine::Engine::Current();
    // The second test catches a component that still belongs to an earlier engine. Reset assigns
    // into the same static object, so the reference self stays valid, and it clears the
    // initialized flag so that the new component can be initialized.
    if (!self.instance || &self.instance->GetEngine() != &engine) {
        // The module went with its engine: this is a new run.
        Reset();
        engine::GameObject& object = engine.CreateObject(OBJECT_NAME);
        engine.DontDestroyOnLoad(object);
        self.go = &object;
        self.instance = &object.AddComponent<NqFirebase>();
    }
    return *self.instance;
}

// Unlike Instance, creates nothing: it gives null when the component is gone, when no engine is
// current or when the component belongs to another engine.
NqFirebase* NqFirebase::Started() {
    NqFirebase* firebase = Self().instance.Get();
    if (firebase == nullptr || !engine::Engine::HasCurrent() || &firebase->GetEngine() != &engine::Engine::Current()) {
        return nullptr;
    }
    return firebase;
}

// These four also give null between the creation of the component and AddServices, as the members
// are still unset then.
NqAnalytics* NqFirebase::Analytics() { return Started() ? Started()->analytics : nullptr; }
NqRemoteConfig* NqFirebase::RemoteConfig() { return Started() ? Started()->remoteConfig : nullptr; }
NqLevelTracking* NqFirebase::LevelTracking() { return Started() ? Started()->levelTracking : nullptr; }
NqAdjust* NqFirebase::Adjust() { return Started() ? Started()->adjust : nullptr; }

// Drops the references and the initialized flag only; a component that is still alive is not
// destroyed.
void NqFirebase::Reset() { Self() = Statics{}; }

void NqFirebase::Initialize() {
    if (Self().initialized) return;
    NqCommon::Instance().Initialize();
    // Set before the rest, so a listener that calls Initialize again during start-up returns at
    // once.
    Self().initialized = true;
    TimeStart = engine::Time::GameTime();
    // Must come before CalculateUserActive, which dereferences the record, and before AddServices,
    // which copies the settings.
    ImportData();
    enableFirebase = firebaseSettings.enableFirebase;
    enableRemoteConfig = firebaseSettings.enableRemoteConfig;
    enableAnalytics = firebaseSettings.enableAnalytics;
    enableFCM = firebaseSettings.enableFCM;
    enableDebug = !NqCommonConst::DisableAllDebugLog && firebaseSettings.debugMode;
    CalculateUserActive();
    AddServices();
    // Comes last because the routine uses analytics and remoteConfig without a null test.
    StartRoutine(CheckDependency());
}

void NqFirebase::ImportData() {
    if (engine::PlayerPrefs::HasKey(USER_ACTIVE_KEY)) {
        userActiveData = UserActiveData::FromJson(engine::PlayerPrefs::GetString(USER_ACTIVE_KEY));
        // The next save replaces the unreadable text.
        if (!userActiveData) engine::Log::Error("[NqFirebase] The stored user activity is unreadable; starting afresh");
    }
    if (!userActiveData) userActiveData = UserActiveData{};
    if (std::optional<FirebaseSettings> loaded = FirebaseSettings::Load()) {
        firebaseSettings = std::move(*loaded);
    } else {
        // Every switch of a new asset is off: the module runs without the analytics client.
        engine::Log::Error("Not Found Mod Setting. Go to RkPlugins > Mod for setting!");
        firebaseSettings = FirebaseSettings{};
    }
}

void NqFirebase::CalculateUserActive() {
    UserActiveData& record = *userActiveData;
    const std::chrono::sys_days today = UserActiveData::Today();
    // Saturating: a count at the largest int stays there instead of overflowing.
    record.UserActiveSession = engine::Saturating::Add(record.UserActiveSession, 1);
    // The minimum date marks a record that was never used. This first run raises both flags but
    // leaves UserActiveDay at its starting value.
    if (record.LastActiveDateTime == UserActiveData::MinDate()) {
        IsUserActiveDayChange = true;
        IsUserFirstOpen = true;
    } else if (today > record.LastActiveDateTime) {
        // Counts days with activity, not days elapsed: with 4 days stored and the last one three
        // days ago, the count becomes 5, not 7. A second session on the same day adds nothing.
        ++record.UserActiveDay;
        IsUserActiveDayChange = true;
    }
    record.LastActiveDateTime = today;
    LogDebug("[User Active] Session " + std::to_string(record.UserActiveSession) + ", Day " +
             std::to_string(record.UserActiveDay));
}

void NqFirebase::AddServices() {
    engine::GameObject& object = GetGameObject();
    analytics = &object.AddComponent<NqAnalytics>();
    analytics->SetHost(&host_);
    // A weak reference, so OnDestroy can tell whether the front still exists before it unsets the
    // host.
    hostUser_ = analytics;
    analytics->EnableAnalytics = firebaseSettings.enableAnalytics;
    analytics->EnableDebug = enableDebug;
    // The settings replace the front's default lists entirely; a text without numbers leaves that
    // milestone list empty.
    analytics->campaignLevelCompleteValid = GetCampaignValid(firebaseSettings.campaignLevelCompleteValid);
    analytics->campaignAdTotalViewValid = GetCampaignValid(firebaseSettings.campaignAdTotalViewValid);
    analytics->campaignAdVideoViewValid = GetCampaignValid(firebaseSettings.campaignAdVideoViewValid);
    analytics->campaignAdInterViewValid = GetCampaignValid(firebaseSettings.campaignAdInterViewValid);
    analytics->campaignDayValid = GetCampaignValid(firebaseSettings.campaignDayValid);
    analytics->campaignSessionValid = GetCampaignValid(firebaseSettings.campaignSessionValid);

    remoteConfig = &object.AddComponent<NqRemoteConfig>();
    remoteConfig->EnableRemoteConfig = firebaseSettings.enableRemoteConfig;
    remoteConfig->EnableDebug = enableDebug;

    adjust = &object.AddComponent<NqAdjust>();
    adjust->customAdjustEvents = firebaseSettings.CustomAdjustEvents;
    adjust->EnableAdjust = firebaseSettings.enableAdjust;
    adjust->enableDebug = enableDebug;

    levelTracking = &object.AddComponent<NqLevelTracking>();
}

std::vector<int> NqFirebase::GetCampaignValid(std::string_view text) {
    std::vector<int> numbers;
    std::size_t start = 0;
    // The test is <= so that the piece after the last comma is read too. For "1,x,3" the pieces
    // are "1", "x" and "3", giving {1, 3}; start then becomes 6, past the size of 5, and the loop
    // ends.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        if (const std::optional<int> number = RemoteText::ParseInt(text.substr(start, comma - start))) {
            numbers.push_back(*number);
        }
        start = comma + 1;
    }
    return numbers;
}

engine::Routine NqFirebase::CheckDependency() {
    if (enableFirebase) {
        InitializeFirebaseAndStart();
    } else {
        // Set by hand as no callback will come; the wait below is then skipped without giving up a
        // frame.
        IsCheckDependencyFirebaseDone = true;
        HandleFirebaseInitialized(false);
    }
    // The check has no time-out of its own.
    while (!IsCheckDependencyFirebaseDone) co_await engine::NextFrame{};
    if (IsFirebaseInitialized) {
        if (enableFCM) {
            LogDebugGameProces("Firebase Messaging", "Initialize done");
            AttachMessaging();
        }
        if (enableAnalytics) {
            LogDebugGameProces("Firebase Analytics", "Initializedone");
            analytics->LoadingStart();
        }
    } else {
        // No fetch will run, so it is marked done here; otherwise code waiting for it would wait
        // on.
        remoteConfig->SetFetchDone();
    }
    LogAnalyticsEventBase();
}

void NqFirebase::InitializeFirebaseAndStart() {
    LogDebugGameProces("Firebase", "Start");
    // The answer may arrive after the module is destroyed; the weak reference then turns the
    // callback into a no-op.
    engine::WeakRef<NqFirebase> self(this);
    platform::FirebaseApp::Current().CheckAndFixDependenciesAsync([self](platform::DependencyStatus status) {
        if (NqFirebase* firebase = self.Get()) firebase->OnDependencyChecked(status);
    });
}

void NqFirebase::OnDependencyChecked(platform::DependencyStatus status) {
    if (status == platform::DependencyStatus::Available) {
        LogDebug("Firebase initialized success!");
        HandleFirebaseInitialized(true);
        analytics->IsFirebaseInitialized = IsFirebaseInitialized;
        remoteConfig->IsFirebaseInitialized = IsFirebaseInitialized;
        // Needs the settings passed by HandleFirebaseInitialized and the flag set just above, so
        // it stays last of these steps.
        remoteConfig->InitializeRemote();
    } else {
        LogDebug("Could not resolve all Firebase dependencies: " + platform::DependencyStatusName(status));
        HandleFirebaseInitialized(false);
    }
    // Set after both branches, so the waiting routine finds the flags and the remote configuration
    // already in place.
    IsCheckDependencyFirebaseDone = true;
}

// Takes the success path without asking the platform. Initialize must have run, since the services
// are used without a null test.
void NqFirebase::DebugFetchDone() {
    LogDebug("Firebase Debug initialized success!");
    IsCheckDependencyFirebaseDone = true;
    HandleFirebaseInitialized(true);
    analytics->IsFirebaseInitialized = IsFirebaseInitialized;
    remoteConfig->IsFirebaseInitialized = IsFirebaseInitialized;
    remoteConfig->InitializeRemote();
}

void NqFirebase::HandleFirebaseInitialized(bool flag) {
    IsFirebaseInitialized = flag;
    // Listeners run before the caller copies the flag to analytics and remoteConfig; at this point
    // only this module's own flag is current.
    OnFirebaseInitializedEvent.Invoke(flag);
    LogDebugGameProces("Firebase", std::string("Firebase Initialized: ") + (flag ? "True" : "False"));
    remoteConfig->Initialize(firebaseSettings);
}

std::string NqFirebase::MaskToken(std::string_view token) {
    // The token lets anyone push to this device: a log line shows only its start.
    return std::string(token.substr(0, std::min<std::size_t>(6, token.size() / 2))) + "\u2026";
}

void NqFirebase::AttachMessaging() {
    platform::IFirebaseMessaging& messaging = platform::FirebaseMessaging::Current();
    engine::WeakRef<NqFirebase> self(this);
    messaging.TokenReceived().Add([self](const std::string& token) {
        if (NqFirebase* firebase = self.Get()) firebase->LogDebug("Received Registration Token: " + MaskToken(token));
    });
    messaging.MessageReceived().Add([self](const platform::FirebaseMessage& message) {
        if (NqFirebase* firebase = self.Get()) firebase->LogDebug("Received a new message from: " + message.From);
    });
}

// A first run sends first open, day and session; a later run on the same day sends no first open
// and no day.
void NqFirebase::LogAnalyticsEventBase() {
    if (IsUserFirstOpen) analytics->CampaignFirstOpen();
    if (IsUserActiveDayChange) analytics->CampaignDay();
    analytics->CampaignSession();
    analytics->GeneralUserActive();
    analytics->SetPropertyDay();
    analytics->SetPropertySession();
}

void NqFirebase::RequestNotificationPermissionsAndroid13() {
    // Falls back to the registered instance when this module has not added its services. With
    // neither, the switch counts as off and nothing is stored, so a later call can still ask.
    const NqRemoteConfig* remote = remoteConfig != nullptr ? remoteConfig : NqRemoteConfig::Instance();
    CheckVersionAndroid(remote != nullptr && remote->NotificationPermissionsAndroid);
}

void NqFirebase::CheckVersionAndroid(bool notificationPermissions) {
    if (!notificationPermissions || NqFirebaseData::requestPermissionAndroid13()) return;
    // Stored before any platform test: the question is never considered again on this install.
    NqFirebaseData::requestPermissionAndroid13(true);
    platform::IAndroidDevice& device = platform::AndroidDevice::Current();
    // An unknown SDK level counts as 0 and so ends here, like any level below 33.
    if (!device.IsAndroid() || device.SdkInt().value_or(0) < NOTIFICATION_SDK_LEVEL) return;
    if (analytics != nullptr) analytics->LogEvent("permission_view");
    engine::WeakRef<NqFirebase> self(this);
    platform::PermissionCallbacks callbacks;
    callbacks.PermissionGranted = [self](const std::string& permission) {
        // The event needs a living module and front; the log line below is written either way.
        if (NqFirebase* firebase = self.Get(); firebase && firebase->analytics) firebase->analytics->LogEvent("allow_access_click");
        engine::Log::Info(permission + " PermissionCallbacks_PermissionGranted ++");
    };
    callbacks.PermissionDenied = [self](const std::string& permission) {
        if (NqFirebase* firebase = self.Get(); firebase && firebase->analytics) firebase->analytics->LogEvent("not_allow_click");
        engine::Log::Info(permission + " PermissionCallbacks_PermissionDenied ++");
    };
    device.RequestPermission(NOTIFICATION_PERMISSION, std::move(callbacks));
}

void NqFirebase::OnApplicationPause(bool paused) {
    if (paused) SaveData();
}

void NqFirebase::OnApplicationQuit() { SaveData(); }

void NqFirebase::OnDestroy() {
    // host_ is a member of this module and dies with it, so a surviving front must let go of it
    // first.
    if (NqAnalytics* front = hostUser_.Get()) front->SetHost(nullptr);
}

void NqFirebase::SaveData() const {
    // Before ImportData there is no record, and the stored one is left untouched.
    if (userActiveData) engine::PlayerPrefs::SetString(USER_ACTIVE_KEY, userActiveData->ToJson());
}

void NqFirebase::LogDebug(std::string_view msg) const {
    if (enableDebug) NqDebugLog::LogDebug(msg);
}

void NqFirebase::LogDebugGameProces(std::string_view logname, std::string_view msg) const {
    if (enableDebug) NqDebugLog::LogDebugGameProces(logname, msg);
}

}  // namespace NqToolKit

namespace {
// Put back as a fresh process has it (between tests).
[[maybe_unused]] const bool kPersistentState = engine::PersistentState::Register("NqFirebase", [] { NqToolKit::NqFirebase::Reset(); });
}  // namespace
