#pragma once

#include <string>

// Ad-unit ids of one network, one per ad type.
struct CustomAdsUnit {
    std::string BannerId;
    std::string InterstitialId;
    std::string RewardVideoId;
    std::string AppOpenId;
    std::string NativeAdId;
    std::string MrecId;
};
