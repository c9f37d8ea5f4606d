#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/WeakRef.h"
#include "platform/firebase/DependencyStatus.h"
#include "toolkit/analytics/FirebaseSettings.h"
#include "toolkit/analytics/NqFirebaseHost.h"
#include "toolkit/analytics/UserActiveData.h"

namespace NqToolKit {

class NqAdjust;
class NqAnalytics;
class NqLevelTracking;
class NqRemoteConfig;

// The analytics module's root: counts sessions and active days, composes the event front, remote
// configuration, attribution and level tracking, waits for the analytics client's dependency check
// and raises the module's two start-up events.
class NqFirebase : public engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "NqFirebase";
    static constexpr const char* USER_ACTIVE_KEY = "NqFirebaseUserActive";
    static constexpr const char* NOTIFICATION_PERMISSION = "android.permission.POST_NOTIFICATIONS";
    static constexpr int NOTIFICATION_SDK_LEVEL = 33;

    // On first use creates the persistent object "NqFirebase" with this component.
    static NqFirebase& Instance();
    // The services of the started module; none before Initialize.
    static NqAnalytics* Analytics();
    static NqRemoteConfig* RemoteConfig();
    static NqLevelTracking* LevelTracking();
    static NqAdjust* Adjust();
    // Forgets the module (a new run, or a test).
    static void Reset();

    NqFirebase();

    // Once per run. With the analytics client switched off both start-up events are raised before it
    // returns: a caller tests IsFetchDone of NqRemoteConfig before it waits for the fetch-done event.
    void Initialize();
    // Asks the notification permission once per install, when the remote switch allows.
    void RequestNotificationPermissionsAndroid13();
    void DebugFetchDone();
    void OnAppInactive() { SaveData(); }

    // The milestone numbers of a comma-separated text; pieces that are not numbers are skipped.
    static std::vector<int> GetCampaignValid(std::string_view text);
    // The registration token as it may appear in a log line.
    static std::string MaskToken(std::string_view token);

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    void LogDebug(std::string_view msg) const;
    void LogDebugGameProces(std::string_view logname, std::string_view msg) const;

    bool IsFirebaseInitialized = false;
    bool IsCheckDependencyFirebaseDone = false;
    bool enableDebug = false;
    bool enableFirebase = false;
    bool enableRemoteConfig = false;
    bool enableAnalytics = false;
    bool enableFCM = false;
    NqLevelTracking* levelTracking = nullptr;
    NqAnalytics* analytics = nullptr;
    NqRemoteConfig* remoteConfig = nullptr;
    NqAdjust* adjust = nullptr;
    std::optional<UserActiveData> userActiveData;
    FirebaseSettings firebaseSettings;
    bool IsUserActiveDayChange = false;
    bool IsUserFirstOpen = false;
    float TimeStart = 0;
    engine::Event<bool> OnFirebaseInitializedEvent;
    engine::Event<> OnRemoteFetchDoneEvent;

private:
    struct Statics {
        engine::WeakRef<NqFirebase> instance;
        engine::WeakRef<engine::GameObject> go;
        bool initialized = false;
    };
    static Statics& Self();
    static NqFirebase* Started();

    void ImportData();
    void CalculateUserActive();
    void AddServices();
    engine::Routine CheckDependency();
    void InitializeFirebaseAndStart();
    void OnDependencyChecked(platform::DependencyStatus status);
    void HandleFirebaseInitialized(bool flag);
    void AttachMessaging();
    void LogAnalyticsEventBase();
    void CheckVersionAndroid(bool notificationPermissions);
    void SaveData() const;

    NqFirebaseHost host_{*this};
    engine::WeakRef<NqAnalytics> hostUser_;
};

}  // namespace NqToolKit
