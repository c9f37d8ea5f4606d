#include "ads/settings/MediationSettings.h"

#include "toolkit/common/JsonFields.h"

namespace NqToolKit {

MediationSettings::MediationSettings(SupportedAdvertisers advertiser)
    : advertiser(advertiser), advertiserName(NameOf(advertiser)) {}

MediationSettings::MediationSettings(SupportedAdvertisers advertiser, TypeRow bannerSettings,
                                     TypeRow interstitialSettings, TypeRow rewardedSettings, TypeRow appOpenSettings,
                                     TypeRow nativeSettings, TypeRow mrecSettings)
    : advertiser(advertiser),
      advertiserName(NameOf(advertiser)),
      bannerSettings(std::move(bannerSettings)),
      interstitialSettings(std::move(interstitialSettings)),
      rewardedSettings(std::move(rewardedSettings)),
      appOpenSettings(std::move(appOpenSettings)),
      nativeSettings(std::move(nativeSettings)),
      mrecSettings(std::move(mrecSettings)) {}

MediationSettings::TypeRow MediationSettings::SettingsFor(SupportedAdTypes adType) const {
    switch (adType) {
        case SupportedAdTypes::Banner: return bannerSettings;
        case SupportedAdTypes::Interstitial: return interstitialSettings;
        case SupportedAdTypes::Rewarded: return rewardedSettings;
        case SupportedAdTypes::AppOpen: return appOpenSettings;
        case SupportedAdTypes::Native: return nativeSettings;
        case SupportedAdTypes::MREC: return mrecSettings;
        case SupportedAdTypes::None: break;
    }
    return nullptr;
}

namespace {

MediationSettings::TypeRow ReadTypeRow(const JsonFields& fields, const char* key, SupportedAdTypes adType) {
    auto row = std::make_shared<AdTypeSettings>(adType);
    fields.ReadObject(key, [&row](const JsonFields& typeFields) {
        *row = AdTypeSettings::FromJson(typeFields);
    });
    // The slot decides the type, whatever the row says.
    row->adType = adType;
    return row;
}

}  // namespace

MediationSettings MediationSettings::FromJson(const JsonFields& fields) {
    SupportedAdvertisers advertiser = SupportedAdvertisers::Admob;
    fields.ReadEnum("advertiser", advertiser);
    return MediationSettings(advertiser, ReadTypeRow(fields, "bannerSettings", SupportedAdTypes::Banner),
                             ReadTypeRow(fields, "interstitialSettings", SupportedAdTypes::Interstitial),
                             ReadTypeRow(fields, "rewardedSettings", SupportedAdTypes::Rewarded),
                             ReadTypeRow(fields, "appOpenSettings", SupportedAdTypes::AppOpen),
                             ReadTypeRow(fields, "nativeSettings", SupportedAdTypes::Native),
                             ReadTypeRow(fields, "mrecSettings", SupportedAdTypes::MREC));
}

}  // namespace NqToolKit
