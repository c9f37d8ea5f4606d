#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "ads/settings/BannerPosition.h"
#include "ads/settings/BannerType.h"
#include "ads/settings/MrecPosition.h"

namespace NqToolKit {

// The values of the ad settings asset "AdSettingsData" that are the defaults of the remote ad keys,
// read from the asset by the toolkit itself (the ad layer sits above it). A field absent from the
// asset keeps the value of a new asset.
struct RemoteAdDefaults {
    static constexpr const char* RESOURCE_PATH = "AdSettingsData";

    // None (with the loader's error logged) when the asset is missing or not JSON.
    static std::optional<RemoteAdDefaults> Load();
    static RemoteAdDefaults FromJson(const nlohmann::json& asset);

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
    BannerType bannerType = BannerType::Adaptive;
    BannerPosition bannerPosition = BannerPosition::Bottom;
    bool useAdmobCollapsibleBanner = false;
    float intervalCollapsibleBannerFromStart = 0;
    bool hideBannerWhenShowAppOpen = false;
    bool hideBannerWhenShowInterstitial = false;
    bool hideBannerWhenShowRewarded = false;
    float intervalBetweenCollapsibleBanner = 5;
    MrecPosition mrecPosition = MrecPosition::BottomCenter;
};

}  // namespace NqToolKit
