#pragma once

#include "ads/settings/AdvertiserId.h"
#include "ads/settings/SupportedPlatforms.h"

namespace NqToolKit {

// The ids and offered ad types of one network on one platform.
class PlatformSettings {
public:
    PlatformSettings() = default;
    PlatformSettings(SupportedPlatforms platform, AdvertiserId appId, AdvertiserId idBanner, AdvertiserId idInterstitial,
                     AdvertiserId idRewarded, AdvertiserId idAppOpen, AdvertiserId idNative, AdvertiserId idMrec,
                     bool hasBanner, bool hasInterstitial, bool hasRewarded, bool hasAppOpen, bool hasNative,
                     bool hasMrec);

    static PlatformSettings FromJson(const JsonFields& fields);

    SupportedPlatforms platform = SupportedPlatforms::Android;
    bool enabled = false;
    AdvertiserId appId;
    AdvertiserId idBanner;
    AdvertiserId idInterstitial;
    AdvertiserId idRewarded;
    AdvertiserId idAppOpen;
    AdvertiserId idNative;
    AdvertiserId idMrec;
    bool hasBanner = false;
    bool hasInterstitial = false;
    bool hasRewarded = false;
    bool hasAppOpen = false;
    bool hasNative = false;
    bool hasMrec = false;
    bool directedForChildren = false;
};

}  // namespace NqToolKit
