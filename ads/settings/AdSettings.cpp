/*
 * Turns the settings asset into one AdSettings object and answers questions about single networks
 * from it. FromJson starts with the defaults and fills the two row lists, then the switches, the
 * timings, the banner and loading choices and the Amazon block. The Read helpers write straight
 * into the fields of the object being built. The two getters then search the rows in the order in
 * which they were read, and the first match wins.
 */
#include "ads/settings/AdSettings.h"

#include "engine/log/Log.h"
#include "toolkit/common/JsonFields.h"
#include "toolkit/common/SettingsAsset.h"

namespace NqToolKit {

// The result is optional, so a caller has to test it before reading any setting.
std::optional<AdSettings> AdSettings::Load() { return LoadSettingsAsset<AdSettings>(); }

AdSettings AdSettings::FromJson(const nlohmann::json& asset) {
    AdSettings result;
    const JsonFields fields(asset, RESOURCE_PATH);
    fields.ReadEach("mediationSettings", [&result](const JsonFields& row) {
        // Rows are held by shared pointer, so a row given out by GetAdvertiserSettings can outlive
        // this object. Copies of the settings share these rows: a change made through one copy
        // shows in the others.
        result.mediationSettings.push_back(std::make_shared<MediationSettings>(MediationSettings::FromJson(row)));
    });
    fields.ReadEach("advertiserSettings", [&result](const JsonFields& row) {
        // These rows are stored by value, unlike the mediation rows, so each copy of the settings
        // has its own.
        result.advertiserSettings.push_back(AdvertiserSettings::FromJson(row));
    });
    result.ReadSwitches(fields);
    result.ReadTimings(fields);
    result.ReadBannerAndLoading(fields);
    // The block is replaced as a whole by one built from its own defaults, not merged field by
    // field.
    fields.ReadObject("adAmazon", [&result](const JsonFields& amazon) { result.adAmazon = AdAmazon::FromJson(amazon); });
    return result;
}

void AdSettings::ReadSwitches(const JsonFields& fields) {
    fields.Read("consentCanvas", consentCanvas);
    fields.Read("consentPopup", consentPopup);
    fields.Read("enableTestAllDevices", enableTestAllDevices);
    fields.Read("debugMode", debugMode);
    fields.Read("debugLog", debugLog);
    fields.Read("enableATT", enableATT);
    fields.Read("useAdmobNativeAd", useAdmobNativeAd);
    fields.Read("useMrecAd", useMrecAd);
    fields.Read("useAmazonAd", useAmazonAd);
    fields.Read("nativePopupText", nativePopupText);
    fields.Read("externalFileUrl", externalFileUrl);
}

// JSON keys are case-sensitive and the spelling here is mixed: the app-open and interstitial
// intervals start with a capital, the loading switches with a small letter. A key with one letter
// changed is a different key.
void AdSettings::ReadTimings(const JsonFields& fields) {
    fields.Read("IntervalAppOpenFromStart", IntervalAppOpenFromStart);
    fields.Read("IntervalBetweenAppOpen", IntervalBetweenAppOpen);
    fields.Read("IntervalBetweenAppOpenInterstitial", IntervalBetweenAppOpenInterstitial);
    fields.Read("IntervalBetweenAppOpenRewarded", IntervalBetweenAppOpenRewarded);
    fields.Read("IntervalInterstitialFromStart", IntervalInterstitialFromStart);
    fields.Read("IntervalBetweenInterstitial", IntervalBetweenInterstitial);
    fields.Read("IntervalBetweenInterstitialRewarded", IntervalBetweenInterstitialRewarded);
    fields.Read("IntervalBetweenInterstitialAppOpen", IntervalBetweenInterstitialAppOpen);
    fields.Read("MaxRetryLoadAd", MaxRetryLoadAd);
    fields.Read("WaitAdditionRetryLoadAd", WaitAdditionRetryLoadAd);
    fields.Read("enableLoadingShow", enableLoadingShow);
    fields.Read("timeLoadingShow", timeLoadingShow);
    fields.Read("disableAutoShowAppOpenWhenAppPause", disableAutoShowAppOpenWhenAppPause);
}

void AdSettings::ReadBannerAndLoading(const JsonFields& fields) {
    // Enum fields go through ReadEnum and plain values through Read, so a setting that changes its
    // kind has to change its call as well.
    fields.ReadEnum("bannerType", bannerType);
    fields.ReadEnum("bannerPosition", bannerPosition);
    fields.Read("useAdmobCollapsibleBanner", useAdmobCollapsibleBanner);
    fields.Read("intervalCollapsibleBannerFromStart", intervalCollapsibleBannerFromStart);
    fields.Read("hideBannerWhenShowAppOpen", hideBannerWhenShowAppOpen);
    fields.Read("hideBannerWhenShowInterstitial", hideBannerWhenShowInterstitial);
    fields.Read("hideBannerWhenShowRewarded", hideBannerWhenShowRewarded);
    fields.Read("intervalBetweenCollapsibleBanner", intervalBetweenCollapsibleBanner);
    fields.ReadEnum("loadAdsType", loadAdsType);
    fields.Read("appOpenLoadManual", appOpenLoadManual);
    fields.Read("rewardLoadManual", rewardLoadManual);
    fields.Read("interLoadManual", interLoadManual);
    fields.Read("mrecLoadManual", mrecLoadManual);
    fields.Read("nativeLoadManual", nativeLoadManual);
    fields.Read("enableAppLovinMediationsDebug", enableAppLovinMediationsDebug);
    fields.ReadEnum("mrecPosition", mrecPosition);
}

// Returns null without logging when the network has no row, so the caller must test the result. If
// a network is listed twice, the later row is never reached.
std::shared_ptr<MediationSettings> AdSettings::GetAdvertiserSettings(SupportedAdvertisers advertiser) const {
    for (const auto& row : mediationSettings) {
        // The list holds pointers, so an empty entry is stepped over instead of being followed.
        if (row && row->advertiser == advertiser) return row;
    }
    return nullptr;
}

// The reference points into this object's own rows: it must not be kept beyond the settings, nor
// across a change to advertiserSettings.
const std::vector<PlatformSettings>& AdSettings::GetPlaftormSettings(SupportedAdvertisers advertiser) const {
    for (const auto& row : advertiserSettings) {
        if (row.advertiser == advertiser) return row.platformSettings;
    }
    // A static empty list gives the missing case something to refer to; a local one would be gone
    // on return.
    static const std::vector<PlatformSettings> none;
    // Only a missing row is logged. A row whose platform list is empty gives the caller the same
    // empty result without a message.
    engine::Log::Error("[Settings] AdSettingsData has no SDK row for " + NameOf(advertiser));
    return none;
}

}  // namespace NqToolKit
