#include "ads/settings/Advertiser.h"

#include "engine/log/Log.h"

Advertiser::Advertiser(bool useGDPR, NqToolKit::ICustomAds* advertiserScript,
                       std::shared_ptr<NqToolKit::MediationSettings> mediationSettings,
                       std::vector<NqToolKit::PlatformSettings> platformSettings)
    : useGDPR(useGDPR),
      advertiserScript(advertiserScript),
      mediationSettings(std::move(mediationSettings)),
      platformSettings(std::move(platformSettings)) {
    if (this->mediationSettings) {
        advertiser = this->mediationSettings->GetAdvertiser();
    } else {
        engine::Log::Error("[Mobile Ads] A network entry was built without its mediation row");
    }
}
