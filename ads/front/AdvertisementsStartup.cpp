/*
 * Brings the ads up: settings are loaded, adapters are made for the enabled networks, consent is
 * asked, and then the networks start. Initialize sets this off, and the steps must keep their
 * order because adding networks reads adSettings and asking for consent reads allAdvertisers. The
 * consent answer comes back through a callback to AfterConsent, which starts a routine that hands
 * the consent values to each adapter and builds the ad order. Settings are copied from the asset
 * first, with remote values laid over them.
 */
#include "ads/front/Advertisements.h"

#include <algorithm>
#include <utility>

#include "engine/log/Log.h"
#include "toolkit/analytics/NqFirebase.h"
#include "toolkit/common/NqCommon.h"
#include "toolkit/common/NqCommonConst.h"
#include "toolkit/remote_config/NqRemoteConfig.h"

using NqToolKit::ICustomAds;
using NqToolKit::NameOf;
using NqToolKit::NqCommon;
using NqToolKit::NqFirebase;
using NqToolKit::SupportedAdvertisers;

namespace {

// Zero or less counts as not set: with 30 in the asset, a remote 0 leaves 30 and a remote 45 gives
// 45. An interval can't be switched to 0 this way.
void OverrideWhenPositive(float& field, float remote) {
    if (remote > 0) field = remote;
}

// Text that names no enum member leaves the field untouched and is logged under its key, so a
// typing error in the remote config can't clear a setting.
template <typename E>
void OverrideByName(E& field, const std::string& remote, const char* key) {
    if (const std::optional<E> parsed = NqToolKit::ParseName<E>(remote)) {
        field = *parsed;
    } else {
        engine::Log::Error(std::string("[Mobile Ads] Remote ") + key + " names no member: \"" + remote +
                           "\"; the ad settings' value stays");
    }
}

}  // namespace

void Advertisements::Initialize() {
    if (Self().initialized) return;
    engine::Log::Info("======> Start Init Ads");
    NqCommon::Instance().Initialize();
    // Set before consent is answered, so a second call returns at once even while the question is
    // still open.
    Self().initialized = true;
    // The answer may come after this object is gone; the weak reference then yields null and the
    // callback does nothing.
    engine::WeakRef<Advertisements> self(this);
    InitAdSettings([self] {
        if (Advertisements* front = self.Get()) front->AfterConsent();
    });
}

// Without settings no network is added, but AskConsent still runs so that the callback is reached
// and startup goes on.
void Advertisements::InitAdSettings(Action consentPopupClosed) {
    LogDebugGameProces("Mobile Ads", "Import Ad Settings");
    ImportAdSettings();
    if (adSettings) {
        // The order of these two calls matters: it settles ties when ApplySettings sorts, and it
        // makes Admob the first entry that AskConsent looks at.
        AddAdvertiser(SupportedAdvertisers::Admob);
        AddAdvertiser(SupportedAdvertisers::AppLovin);
    }
    AskConsent(consentPopupClosed);
}

// Needs adSettings to be loaded. A network is added only if its row has useSDK set, a mediation
// row exists and an adapter can be built. A network that is merely switched off is skipped without
// a log line; the other two cases log an error.
void Advertisements::AddAdvertiser(SupportedAdvertisers advertiser) {
    const auto& rows = adSettings->advertiserSettings;
    const auto row = std::find_if(rows.begin(), rows.end(), [advertiser](const auto& r) { return r.advertiser == advertiser; });
    if (row == rows.end() || !row->useSDK) return;
    auto mediation = adSettings->GetAdvertiserSettings(advertiser);
    // OrderOf uses the mediation settings without a null check, so an entry must not enter
    // allAdvertisers without them. Checking before the factory call also avoids building an
    // adapter that would be left out.
    if (!mediation) {
        engine::Log::Error("[Mobile Ads] " + NameOf(advertiser) + " is enabled but has no mediation row; left out");
        return;
    }
    // An unset factory is treated like one that returned no adapter.
    ICustomAds* adapter = Factory() ? Factory()(advertiser, GetGameObject()) : nullptr;
    if (adapter == nullptr) {
        engine::Log::Error("[Mobile Ads] No adapter is built for " + NameOf(advertiser) + "; left out");
        return;
    }
    allAdvertisers.emplace_back(row->useGDPR, adapter, std::move(mediation), adSettings->GetPlaftormSettings(advertiser));
}

// At most one question is shown, and the callback either goes to it or is called here, so startup
// can't stall for lack of a question. Consent already set, or no internet, skips the question.
// With Admob added, its own window comes up and the loop ends there. With AppLovin alone, useGDPR
// must be set, and the canvas and popup names are needed only if the adapter has no window of its
// own.
void Advertisements::AskConsent(const Action& consentPopupClosed) {
    if (UserConsentWasSet() || !NqCommon::Instance().IsInternetAvailability()) {
        LogDebugGameProces("Mobile Ads", "GDPR was consent and auto pass");
        consentPopupClosed();
        return;
    }
    for (const Advertiser& entry : allAdvertisers) {
        ICustomAds& adapter = *entry.advertiserScript;
        if ((adapter.HasBuiltInConsentWindow() && entry.useGDPR) || entry.advertiser == SupportedAdvertisers::Admob) {
            LogDebugGameProces("Mobile Ads", "Show GDPR");
            isGDPRAvailable = true;
            adapter.ShowBuiltInConsentWindow(consentPopupClosed);
            return;
        }
        if (entry.useGDPR && !adSettings->consentCanvas.empty() && !adSettings->consentPopup.empty()) {
            LogDebugGameProces("Mobile Ads", "Show GDPR");
            isGDPRAvailable = true;
            LoadPopup(adSettings->consentCanvas, adSettings->consentPopup, consentPopupClosed);
            return;
        }
    }
    consentPopupClosed();
}

void Advertisements::AfterConsent() {
    // A form that answers twice must not start the networks twice.
    if (consentSettled_) return;
    // Raised before the calls below, so a second answer that arrives while they run is stopped as
    // well.
    consentSettled_ = true;
    NqFirebase::Instance().RequestNotificationPermissionsAndroid13();
    StartRoutine(StartContinueInitialization());
}

engine::Routine Advertisements::StartContinueInitialization() {
    // The work is done before the wait; the co_await is what makes this function a routine that
    // StartRoutine can take.
    ContinueInitialization();
    co_await engine::NextFrame{};
}

void Advertisements::ContinueInitialization() {
    Self().initialized = true;
    LogDebugGameProces("Mobile Ads", "Init Ads");
    for (const Advertiser& entry : allAdvertisers) {
        entry.advertiserScript->InitializeAds(GetUserConsent(), GetCCPAConsent(), entry.platformSettings);
    }
    // The settings' order is put in force first, so the lists are usable even if no JSON order is
    // found or it can't be parsed. A valid one rebuilds them in the next call.
    ApplySettings();
    LoadRemoteConfigAdOrder();
}

void Advertisements::ImportAdSettings() {
    adSettings = NqToolKit::AdSettings::Load();
    if (!adSettings) {
        engine::Log::Error(
            "===> Nq Ads Plugin is not properly configured. Go to NqPlugins > Mobile Ads to set up the plugin. See "
            "the documentation");
        return;
    }
    CopyAssetFields(*adSettings);
    const NqToolKit::NqRemoteConfig* remote = NqFirebase::RemoteConfig();
    // These overrides need a successful fetch, whereas the ad order is read from the remote config
    // without that check.
    if (remote != nullptr && remote->IsFetchSuccess) ApplyRemoteOverrides(*remote);
    if (adsBannerType == BannerType::None) adsBannerType = adSettings->bannerType;
    // The global switches win: if one is on, the asset can't turn that kind of debugging back on.
    debug = !NqToolKit::NqCommonConst::DisableAllDebugLog && adSettings->debugLog;
    debugMode = !NqToolKit::NqCommonConst::DisableAllDebugMode && adSettings->debugMode;
}

// Copies without conditions, zeros included, so it must run before ApplyRemoteOverrides or it
// would wipe out the remote values.
void Advertisements::CopyAssetFields(const NqToolKit::AdSettings& asset) {
    intervalAppOpenFromStart = asset.IntervalAppOpenFromStart;
    intervalBetweenAppOpen = asset.IntervalBetweenAppOpen;
    intervalBetweenAppOpenInterstitial = asset.IntervalBetweenAppOpenInterstitial;
    intervalBetweenAppOpenRewarded = asset.IntervalBetweenAppOpenRewarded;
    intervalInterstitialFromStart = asset.IntervalInterstitialFromStart;
    intervalBetweenInterstitial = asset.IntervalBetweenInterstitial;
    intervalBetweenInterstitialRewarded = asset.IntervalBetweenInterstitialRewarded;
    intervalBetweenInterstitialAppOpen = asset.IntervalBetweenInterstitialAppOpen;
    maxRetryLoadAd = asset.MaxRetryLoadAd;
    waitAdditionRetryLoadAd = asset.WaitAdditionRetryLoadAd;
    enableLoadingShow = asset.enableLoadingShow;
    timeLoadingShow = asset.timeLoadingShow;
    enableTestAllDevices = asset.enableTestAllDevices;
    disableAutoShowAppOpenWhenAppPause = asset.disableAutoShowAppOpenWhenAppPause;
    adsBannerType = asset.bannerType;
    adsBannerPosition = asset.bannerPosition;
    hideBannerWhenShowAppOpen = asset.hideBannerWhenShowAppOpen;
    hideBannerWhenShowInterstitial = asset.hideBannerWhenShowInterstitial;
    hideBannerWhenShowRewarded = asset.hideBannerWhenShowRewarded;
    useAdmobCollapsibleBanner = asset.useAdmobCollapsibleBanner;
    intervalCollapsibleBannerFromStart = asset.intervalCollapsibleBannerFromStart;
    intervalBetweenCollapsibleBanner = asset.intervalBetweenCollapsibleBanner;
    adsMrecPosition = asset.mrecPosition;
    loadAdsType = asset.loadAdsType;
    appOpenLoadManual = asset.appOpenLoadManual;
    interLoadManual = asset.interLoadManual;
    rewardLoadManual = asset.rewardLoadManual;
    mrecLoadManual = asset.mrecLoadManual;
    nativeLoadManual = asset.nativeLoadManual;
    enableAppLovinMediationsDebug = asset.enableAppLovinMediationsDebug;
    adAmazon = NqToolKit::AdAmazon{};
    adAmazon = asset.adAmazon;
}

// Numbers replace the asset's only when positive, but the plain switches have no unset state and
// are taken as they are. A remote false therefore turns off a hide option that the asset had on.
void Advertisements::ApplyRemoteOverrides(const NqToolKit::NqRemoteConfig& remote) {
    OverrideWhenPositive(intervalAppOpenFromStart, remote.IntervalAppOpenFromStart);
    OverrideWhenPositive(intervalBetweenAppOpen, remote.IntervalBetweenAppOpen);
    OverrideWhenPositive(intervalBetweenAppOpenInterstitial, remote.IntervalBetweenAppOpenInterstitial);
    OverrideWhenPositive(intervalBetweenAppOpenRewarded, remote.IntervalBetweenAppOpenRewarded);
    OverrideWhenPositive(intervalInterstitialFromStart, remote.IntervalInterstitialFromStart);
    OverrideWhenPositive(intervalBetweenInterstitial, remote.IntervalBetweenInterstitial);
    OverrideWhenPositive(intervalBetweenInterstitialRewarded, remote.IntervalBetweenInterstitialRewarded);
    OverrideWhenPositive(intervalBetweenInterstitialAppOpen, remote.IntervalBetweenInterstitialAppOpen);
    if (remote.MaxRetryLoadAd > 0) maxRetryLoadAd = remote.MaxRetryLoadAd;
    OverrideWhenPositive(waitAdditionRetryLoadAd, remote.WaitAdditionRetryLoadAd);
    // Switch and time go together: a remote switch with a time of 0 changes neither.
    if (remote.TimeShowLoadingAds > 0) {
        enableLoadingShow = remote.EnableShowLoadingAds;
        timeLoadingShow = remote.TimeShowLoadingAds;
    }
    // Parsed into a copy, so that neither a remote None nor unreadable text replaces the banner
    // type taken from the asset.
    BannerType remoteType = adsBannerType;
    OverrideByName(remoteType, remote.BannerType, "banner_type");
    if (remoteType != BannerType::None) adsBannerType = remoteType;
    OverrideByName(adsBannerPosition, remote.BannerPosition, "banner_position");
    hideBannerWhenShowAppOpen = remote.HideBannerWhenShowAppOpen;
    hideBannerWhenShowInterstitial = remote.HideBannerWhenShowInterstitial;
    hideBannerWhenShowRewarded = remote.HideBannerWhenShowRewarded;
    useAdmobCollapsibleBanner = remote.UseCollapsibleBanner;
    OverrideWhenPositive(intervalCollapsibleBannerFromStart, remote.IntervalCollapsibleBannerFromStart);
    OverrideWhenPositive(intervalBetweenCollapsibleBanner, remote.IntervalBetweenCollapsibleBanner);
    OverrideByName(adsMrecPosition, remote.MrecPosition, "mrec_position");
}

void Advertisements::LogDebugGameProces(std::string_view logname, std::string_view msg) const {
    NqCommon::Instance().LogDebugGameProces(logname, msg);
}
