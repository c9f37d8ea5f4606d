/*
 * Builds the ad defaults from a JSON settings asset, starting from the struct's own initial values
 * and overwriting them field by field. Load goes through the shared asset loader, while FromJson
 * works on JSON that is already parsed.
 */
#include "toolkit/remote_config/RemoteAdDefaults.h"

#include "toolkit/common/JsonFields.h"
#include "toolkit/common/SettingsAsset.h"

namespace NqToolKit {

std::optional<RemoteAdDefaults> RemoteAdDefaults::Load() { return LoadSettingsAsset<RemoteAdDefaults>(); }

RemoteAdDefaults RemoteAdDefaults::FromJson(const nlohmann::json& asset) {
    // Starts with the header's initial values, so an asset holding only "MaxRetryLoadAd": 3 gives
    // 3 retries and leaves the intervals at 5.
    RemoteAdDefaults d;
    const JsonFields fields(asset, RESOURCE_PATH);
    fields.Read("IntervalAppOpenFromStart", d.IntervalAppOpenFromStart);
    fields.Read("IntervalBetweenAppOpen", d.IntervalBetweenAppOpen);
    fields.Read("IntervalBetweenAppOpenInterstitial", d.IntervalBetweenAppOpenInterstitial);
    fields.Read("IntervalBetweenAppOpenRewarded", d.IntervalBetweenAppOpenRewarded);
    fields.Read("IntervalInterstitialFromStart", d.IntervalInterstitialFromStart);
    fields.Read("IntervalBetweenInterstitial", d.IntervalBetweenInterstitial);
    fields.Read("IntervalBetweenInterstitialRewarded", d.IntervalBetweenInterstitialRewarded);
    fields.Read("IntervalBetweenInterstitialAppOpen", d.IntervalBetweenInterstitialAppOpen);
    fields.Read("MaxRetryLoadAd", d.MaxRetryLoadAd);
    fields.Read("WaitAdditionRetryLoadAd", d.WaitAdditionRetryLoadAd);
    // The quoted names are the asset's field names, and JSON keys are case-sensitive: from here on
    // they begin with a lowercase letter, unlike those above.
    fields.Read("enableLoadingShow", d.enableLoadingShow);
    fields.Read("timeLoadingShow", d.timeLoadingShow);
    // Enum fields go through ReadEnum instead of Read.
    fields.ReadEnum("bannerType", d.bannerType);
    fields.ReadEnum("bannerPosition", d.bannerPosition);
    fields.Read("useAdmobCollapsibleBanner", d.useAdmobCollapsibleBanner);
    fields.Read("intervalCollapsibleBannerFromStart", d.intervalCollapsibleBannerFromStart);
    fields.Read("hideBannerWhenShowAppOpen", d.hideBannerWhenShowAppOpen);
    fields.Read("hideBannerWhenShowInterstitial", d.hideBannerWhenShowInterstitial);
    fields.Read("hideBannerWhenShowRewarded", d.hideBannerWhenShowRewarded);
    fields.Read("intervalBetweenCollapsibleBanner", d.intervalBetweenCollapsibleBanner);
    fields.ReadEnum("mrecPosition", d.mrecPosition);
    return d;
}

}  // namespace NqToolKit
