#pragma once

#include <memory>
#include <string>

#include "ads/settings/AdTypeSettings.h"
#include "ads/settings/SupportedAdvertisers.h"

namespace NqToolKit {

// One network's order for each ad type. The type rows are shared objects: a row copied from another
// shares them, so an order change through one is seen through both.
class MediationSettings {
public:
    using TypeRow = std::shared_ptr<AdTypeSettings>;

    MediationSettings() : MediationSettings(SupportedAdvertisers::Admob) {}
    // A network without type rows.
    explicit MediationSettings(SupportedAdvertisers advertiser);
    MediationSettings(SupportedAdvertisers advertiser, TypeRow bannerSettings, TypeRow interstitialSettings,
                      TypeRow rewardedSettings, TypeRow appOpenSettings, TypeRow nativeSettings, TypeRow mrecSettings);
    // Same network, same type rows (not copies of them).
    MediationSettings(const MediationSettings& other) = default;
    MediationSettings& operator=(const MediationSettings& other) = default;

    // Every type row is present after reading: a row missing from the asset reads as off (order 0).
    static MediationSettings FromJson(const JsonFields& fields);

    SupportedAdvertisers GetAdvertiser() const { return advertiser; }
    // The row of the ad type, or none (also for SupportedAdTypes::None).
    TypeRow SettingsFor(SupportedAdTypes adType) const;

    SupportedAdvertisers advertiser;
    std::string advertiserName;
    TypeRow bannerSettings;
    TypeRow interstitialSettings;
    TypeRow rewardedSettings;
    TypeRow appOpenSettings;
    TypeRow nativeSettings;
    TypeRow mrecSettings;
};

}  // namespace NqToolKit
