#pragma once

#include <memory>
#include <vector>

#include "ads/settings/ICustomAds.h"
#include "ads/settings/MediationSettings.h"
#include "ads/settings/PlatformSettings.h"

// The run-time entry of one configured network. The mediation row is the asset's own row, so order
// changes made through the front reach it.
class Advertiser {
public:
    // The adapter is a component owned by the ad object, which outlives the front's entries.
    // A missing mediation row is logged; such an entry is not usable (IsUsable() is false).
    Advertiser(bool useGDPR, NqToolKit::ICustomAds* advertiserScript,
               std::shared_ptr<NqToolKit::MediationSettings> mediationSettings,
               std::vector<NqToolKit::PlatformSettings> platformSettings);

    bool IsUsable() const { return advertiserScript != nullptr && mediationSettings != nullptr; }

    bool useGDPR = false;
    NqToolKit::ICustomAds* advertiserScript = nullptr;
    NqToolKit::SupportedAdvertisers advertiser = NqToolKit::SupportedAdvertisers::Admob;
    std::shared_ptr<NqToolKit::MediationSettings> mediationSettings;
    std::vector<NqToolKit::PlatformSettings> platformSettings;
};
