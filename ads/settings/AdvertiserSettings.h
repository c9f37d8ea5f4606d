#pragma once

#include <string>
#include <vector>

#include "ads/settings/PlatformSettings.h"
#include "ads/settings/SupportedAdvertisers.h"

namespace NqToolKit {

// SDK use, consent use and the platform rows of one network.
class AdvertiserSettings {
public:
    AdvertiserSettings() = default;
    AdvertiserSettings(SupportedAdvertisers advertiser, std::string sdkLink, std::string preprocessorDirective)
        : advertiser(advertiser), preprocessorDirective(std::move(preprocessorDirective)), sdkLink(std::move(sdkLink)) {}

    static AdvertiserSettings FromJson(const JsonFields& fields);

    SupportedAdvertisers advertiser = SupportedAdvertisers::Admob;
    bool useSDK = false;
    bool useGDPR = false;
    std::string preprocessorDirective;
    std::string sdkLink;
    std::vector<PlatformSettings> platformSettings;
};

}  // namespace NqToolKit
