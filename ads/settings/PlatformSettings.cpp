#include "ads/settings/PlatformSettings.h"

#include "toolkit/common/JsonFields.h"

namespace NqToolKit {

PlatformSettings::PlatformSettings(SupportedPlatforms platform, AdvertiserId appId, AdvertiserId idBanner,
                                   AdvertiserId idInterstitial, AdvertiserId idRewarded, AdvertiserId idAppOpen,
                                   AdvertiserId idNative, AdvertiserId idMrec, bool hasBanner, bool hasInterstitial,
                                   bool hasRewarded, bool hasAppOpen, bool hasNative, bool hasMrec)
    : platform(platform),
      appId(std::move(appId)),
      idBanner(std::move(idBanner)),
      idInterstitial(std::move(idInterstitial)),
      idRewarded(std::move(idRewarded)),
      idAppOpen(std::move(idAppOpen)),
      idNative(std::move(idNative)),
      idMrec(std::move(idMrec)),
      hasBanner(hasBanner),
      hasInterstitial(hasInterstitial),
      hasRewarded(hasRewarded),
      hasAppOpen(hasAppOpen),
      hasNative(hasNative),
      hasMrec(hasMrec) {}

PlatformSettings PlatformSettings::FromJson(const JsonFields& fields) {
    PlatformSettings result;
    fields.ReadEnum("platform", result.platform);
    fields.Read("enabled", result.enabled);
    const auto readId = [&fields](const char* key, AdvertiserId& out) {
        fields.ReadObject(key, [&out](const JsonFields& id) { out = AdvertiserId::FromJson(id); });
    };
    readId("appId", result.appId);
    readId("idBanner", result.idBanner);
    readId("idInterstitial", result.idInterstitial);
    readId("idRewarded", result.idRewarded);
    readId("idAppOpen", result.idAppOpen);
    readId("idNative", result.idNative);
    readId("idMrec", result.idMrec);
    fields.Read("hasBanner", result.hasBanner);
    fields.Read("hasInterstitial", result.hasInterstitial);
    fields.Read("hasRewarded", result.hasRewarded);
    fields.Read("hasAppOpen", result.hasAppOpen);
    fields.Read("hasNative", result.hasNative);
    fields.Read("hasMrec", result.hasMrec);
    fields.Read("directedForChildren", result.directedForChildren);
    return result;
}

}  // namespace NqToolKit
