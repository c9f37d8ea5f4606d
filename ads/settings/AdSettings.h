#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/settings/AdAmazon.h"
#include "ads/settings/AdvertiserSettings.h"
#include "ads/settings/BannerPosition.h"
#include "ads/settings/BannerType.h"
#include "ads/settings/LoadAdsType.h"
#include "ads/settings/MediationSettings.h"
#include "ads/settings/MrecPosition.h"

namespace NqToolKit {

// The ad module's data asset: the networks, their ids and the timing rules. Read-only, except that
// the ad order changes the order numbers of the shared mediation rows for the rest of the run.
class AdSettings {
public:
    static constexpr const char* RESOURCE_PATH = "AdSettingsData";

    // The shipped asset; none (with the loader's error logged) when it is missing or not JSON.
    static std::optional<AdSettings> Load();
    // A field of the wrong kind is logged and keeps its default.
    static AdSettings FromJson(const nlohmann::json& asset);

    // The first mediation row of the network, or none.
    std::shared_ptr<MediationSettings> GetAdvertiserSettings(SupportedAdvertisers advertiser) const;
    // The platform rows of the network's first SDK row; without such a row, an empty list and an error line.
    const std::vector<PlatformSettings>& GetPlaftormSettings(SupportedAdvertisers advertiser) const;

    std::vector<std::shared_ptr<MediationSettings>> mediationSettings;
    std::vector<AdvertiserSettings> advertiserSettings;
    // Resource paths of the consent popup's templates; empty when the asset has none.
    std::string consentCanvas;
    std::string consentPopup;
    bool enableTestAllDevices = false;
    bool debugMode = false;
    bool debugLog = false;
    bool enableATT = false;
    bool useAdmobNativeAd = false;
    bool useMrecAd = false;
    bool useAmazonAd = false;
    std::string nativePopupText = "We will use your data to provide a better and personalized ad experience.";
    std::string externalFileUrl = "Paste your external config file url here";
    float IntervalAppOpenFromStart = 5;
    float IntervalBetweenAppOpen = 5;
    float IntervalBetweenAppOpenInterstitial = 5;
    float IntervalBetweenAppOpenRewarded = 5;
    float IntervalInterstitialFromStart = 5;
    float IntervalBetweenInterstitial = 5;
    float IntervalBetweenInterstitialRewarded = 5;
    float IntervalBetweenInterstitialAppOpen = 5;
    int MaxRetryLoadAd = 10;
    float WaitAdditionRetryLoadAd = 0;
    bool enableLoadingShow = true;
    float timeLoadingShow = 1;
    bool disableAutoShowAppOpenWhenAppPause = false;
    BannerType bannerType = BannerType::Adaptive;
    BannerPosition bannerPosition = BannerPosition::Bottom;
    bool useAdmobCollapsibleBanner = false;
    float intervalCollapsibleBannerFromStart = 0;
    bool hideBannerWhenShowAppOpen = false;
    bool hideBannerWhenShowInterstitial = false;
    bool hideBannerWhenShowRewarded = false;
    float intervalBetweenCollapsibleBanner = 5;
    LoadAdsType loadAdsType = LoadAdsType::Automatic;
    bool appOpenLoadManual = false;
    bool rewardLoadManual = false;
    bool interLoadManual = false;
    bool mrecLoadManual = false;
    bool nativeLoadManual = false;
    bool enableAppLovinMediationsDebug = false;
    MrecPosition mrecPosition = MrecPosition::BottomCenter;
    AdAmazon adAmazon;

private:
    void ReadSwitches(const JsonFields& fields);
    void ReadTimings(const JsonFields& fields);
    void ReadBannerAndLoading(const JsonFields& fields);
};

}  // namespace NqToolKit
