#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ads/settings/AdSettings.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "platform/firebase/RemoteConfigInfo.h"
#include "toolkit/remote_config/AdKey.h"
#include "toolkit/remote_config/CustomRemoteConfig.h"
#include "toolkit/remote_config/NqRemoteConfigKey.h"

namespace NqToolKit {

class FirebaseSettings;

// Remote configuration: registers a default for every key, probes the internet, fetches, activates
// and copies the values into typed fields; declares itself done exactly once.
class NqRemoteConfig : public engine::Component {
public:
    static constexpr double PROBE_TIMEOUT_SECONDS = 5;
    static constexpr std::uint64_t FETCH_TIMEOUT_MS = 2000;
    static constexpr float SAFETY_NET_SECONDS = 1;

    // The service of the started analytics module, or none before it started.
    static NqRemoteConfig* Instance();

    // Once the dependency check has answered: the custom keys and the notification switch.
    void Initialize(const FirebaseSettings& settings);
    // After a successful dependency check: defaults, probe, fetch and activation.
    void InitializeRemote();
    void SetFetchDone();

    // The custom row's value as the type; absent key: 0, false or none. A value that does not read
    // as the type is logged and reads as if absent.
    int GetIntCustomConfig(const std::string& key) const;
    std::int64_t GetLongCustomConfig(const std::string& key) const;
    double GetDoubleCustomConfig(const std::string& key) const;
    float GetFloatCustomConfig(const std::string& key) const;
    std::optional<std::string> GetStringCustomConfig(const std::string& key) const;
    bool GetBoolCustomConfig(const std::string& key) const;
    // Only rows added before Initialize take part.
    bool SetRuntimeCustomConfig(const std::string& key, const std::string& value);

    void LogDebug(const std::string& msg) const;
    void LogDebugGameProces(const std::string& logname, const std::string& msg) const;
    void LogKeyValue(const std::string& key, const std::string& value) const;

    // The defaults registered with the service, in order.
    platform::RemoteDefaults BuildDefaults() const;

    bool EnableDebug = false;
    bool EnableRemoteConfig = false;
    bool IsFirebaseInitialized = false;
    bool IsFetchDone = false;
    bool IsFetchSuccess = false;
    bool NotificationPermissionsAndroid = false;
    bool EnableShowLoadingAds = false;
    float TimeShowLoadingAds = 0;
    float IntervalAppOpenFromStart = 0;
    float IntervalBetweenAppOpen = 0;
    float IntervalBetweenAppOpenInterstitial = 0;
    float IntervalBetweenAppOpenRewarded = 0;
    float IntervalInterstitialFromStart = 0;
    float IntervalBetweenInterstitial = 0;
    float IntervalBetweenInterstitialRewarded = 0;
    float IntervalBetweenInterstitialAppOpen = 0;
    int MaxRetryLoadAd = 0;
    float WaitAdditionRetryLoadAd = 0;
    std::string BannerType = "Adaptive";
    std::string BannerPosition = "Bottom";
    bool UseCollapsibleBanner = true;
    float IntervalCollapsibleBannerFromStart = 60;
    bool HideBannerWhenShowAppOpen = true;
    bool HideBannerWhenShowInterstitial = true;
    bool HideBannerWhenShowRewarded = true;
    float IntervalBetweenCollapsibleBanner = 0;
    std::string MrecPosition = "BottomCenter";
    std::optional<AdKey> AdmobKey;
    std::optional<AdKey> ApplovinKey;
    std::optional<std::string> AdOrderJson;
    std::optional<std::string> RateOrderJson;
    std::optional<std::vector<CustomRemoteConfig>> runtimeCustomRemoteConfigs;
    std::vector<CustomRemoteConfig> customRemoteConfigs;
    // The ad settings asset's values for the remote ad keys; none when the asset is missing.
    std::optional<AdSettings> adSettings;

private:
    engine::Routine ProbeThenFetch();
    void FetchDataAsync();
    void FetchComplete(platform::FetchTaskEnd end);
    void OnActivated();
    engine::Routine DelayCheckTimeout();
    void InitMobileAdsConfig();
    void InitCustomConfig();
    const CustomRemoteConfig* FindCustom(const std::string& key) const;
    template <typename T, typename Parse>
    T ReadCustom(const std::string& key, const char* type, Parse parse) const;

    bool isSetFetchDone = false;
};

}  // namespace NqToolKit
