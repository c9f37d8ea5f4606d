/*
 * Starts the network once and makes the first loads. InitializeAds reads the unit ids, applies the
 * child settings and consent, and starts the SDK; its completion reaches InitComplete, which
 * subscribes to the manual-load signal and calls LoadKinds. ActionLoadAdsManual later calls
 * LoadKinds for the kinds that were held back. The consent texts kept here go out with each
 * request that CreateRequest builds.
 */
#include "ads/adapters/CustomAdmob.h"

#include <algorithm>

#include "ads/front/Advertisements.h"
#include "engine/core/WeakRef.h"
#include "engine/log/Log.h"
#include "platform/admob/MobileAds.h"
#include "toolkit/analytics/NqFirebase.h"
#include "toolkit/remote_config/NqRemoteConfig.h"

namespace NqToolKit {

namespace {

// Only Deny gives "1"; a choice not made yet counts the same as consent.
std::string ConsentText(UserConsent value) { return value == UserConsent::Deny ? "1" : "0"; }

std::string Bool(bool value) { return value ? "True" : "False"; }

}  // namespace

void CustomAdmob::InitializeAds(UserConsent consentValue, UserConsent ccpaValue,
                                const std::vector<PlatformSettings>& platformSettings) {
    const Advertisements& front = Front();
    // These three settings are taken over on each call; the rest of the start-up runs once.
    debug = front.debug;
    maxRetryCount = front.maxRetryLoadAd;
    waitAdditionRetryLoadAd = front.waitAdditionRetryLoadAd;
    if (initialized) return;
    DebugLog("Admob Start Initialization");
    // ReadIds must come first, because it sets directedForChildren, which ApplyChildDirection
    // turns into request settings.
    ReadIds(platformSettings);
    ApplyChildDirection();
    DebugLog("Admob Banner ID: " + bannerId);
    DebugLog("Admob Interstitial ID: " + interstitialId);
    DebugLog("Admob Rewarded Video ID: " + rewardedVideoId);
    DebugLog("Admob App Open ID: " + appOpenId);
    DebugLog("Admob Native Ad ID: " + nativeId);
    DebugLog("Admob Directed for children: " + Bool(directedForChildren));
    // Set before the SDK starts, since its completion leads to loads whose requests carry these
    // texts.
    consent = ConsentText(consentValue);
    ccpaConsent = ConsentText(ccpaValue);
    engine::WeakRef<CustomAdmob> self(this);
    Sdk().Initialize([self](const platform::InitializationStatus& status) {
        if (CustomAdmob* adapter = self.Get()) adapter->InitComplete(status);
    });
    initialized = true;
}

void CustomAdmob::ReadIds(const std::vector<PlatformSettings>& platformSettings) {
    const auto row = std::find_if(platformSettings.begin(), platformSettings.end(),
                                  [](const PlatformSettings& r) { return r.platform == SupportedPlatforms::Android; });
    if (row == platformSettings.end()) {
        engine::Log::Error("[CustomAdmob] No Android settings row; the network serves no ad");
        // Without the row the ids keep the values they had, and the remote ids are not looked at
        // either.
        return;
    }
    bannerId = row->idBanner.id;
    interstitialId = row->idInterstitial.id;
    rewardedVideoId = row->idRewarded.id;
    appOpenId = row->idAppOpen.id;
    nativeId = row->idNative.id;
    directedForChildren = row->directedForChildren;
    const NqRemoteConfig* remote = NqFirebase::RemoteConfig();
    if (remote == nullptr || !remote->AdmobKey) return;
    const AdKey& key = *remote->AdmobKey;
    const auto take = [](const std::optional<std::string>& remoteId, std::string& id) {
        // A remote id replaces the one from the settings if it is present and not empty, so a
        // blank remote entry cannot switch a unit off.
        if (remoteId && !remoteId->empty()) id = *remoteId;
    };
    take(key.interstitial_id, interstitialId);
    take(key.banner_id, bannerId);
    take(key.rewarded_id, rewardedVideoId);
    take(key.app_open_id, appOpenId);
    take(key.native_id, nativeId);
}

void CustomAdmob::ApplyChildDirection() {
    using Config = platform::RequestConfiguration;
    Config configuration;
    designedForFamilies = directedForChildren ? "true" : "false";
    // For other audiences the rating and both tags are left as the configuration sets them by
    // default.
    if (directedForChildren) {
        configuration.maxAdContentRating = Config::ContentRating::G;
        configuration.tagForChildDirectedTreatment = Config::Tag::True;
        configuration.tagForUnderAgeOfConsent = Config::Tag::True;
    }
    configuration.testDeviceIds = {GetDeviceID(Front().enableTestAllDevices)};
    Sdk().SetRequestConfiguration(configuration);
    Sdk().SetPauseAppOnBackground(true);
    // Ad events arrive on the main thread, so their handlers can change the adapter's plain
    // fields.
    Sdk().SetRaiseEventsOnMainThread(true);
}

void CustomAdmob::InitComplete(const platform::InitializationStatus& status) {
    if (debug) {
        Log(Text() + " Init Complete: ");
        for (const auto& adapter : status.adapters) {
            Log(adapter.name + " " + platform::InitializationStatus::NameOf(adapter.state) + " " + adapter.description);
        }
    }
    engine::WeakRef<CustomAdmob> self(this);
    Front().ActionLoadAdManual.Add([self] {
        if (CustomAdmob* adapter = self.Get()) adapter->ActionLoadAdsManual();
    });
    LoadKinds(false);
}

void CustomAdmob::ActionLoadAdsManual() {
    // The manual signal is obeyed once; later signals would ask for the same ads again.
    if (isCallActionLoadAds) return;
    isCallActionLoadAds = true;
    LoadKinds(true);
}

// Automatic start-up loads take every kind not held back for the manual load; the manual load
// takes exactly those held back.
void CustomAdmob::LoadKinds(bool manual) {
    const Advertisements& front = Front();
    const bool manualMode = front.loadAdsType == LoadAdsType::Manual;
    const auto wanted = [&](const std::string& id, bool manualFlag) {
        if (id.empty()) return false;
        // In manual mode with nativeLoadManual set and interLoadManual clear, start-up loads the
        // interstitial and the manual pass loads the native ad. In the other modes start-up takes
        // both and the manual pass takes neither.
        return manual ? (manualMode && manualFlag) : (!manualMode || !manualFlag);
    };
    if (wanted(nativeId, front.nativeLoadManual)) LoadNativeAd();
    if (wanted(appOpenId, front.appOpenLoadManual)) LoadAppOpenAd();
    if (wanted(interstitialId, front.interLoadManual)) LoadInterstitial();
    if (wanted(rewardedVideoId, front.rewardLoadManual)) LoadRewardedVideo();
}

void CustomAdmob::UpdateConsent(UserConsent consentValue, UserConsent ccpaValue) {
    // Nothing is sent now; the new texts go out with the next request.
    consent = ConsentText(consentValue);
    ccpaConsent = ConsentText(ccpaValue);
    Log("Admob Update consent to " + NameOf(consentValue) + " and CCPA " + NameOf(ccpaValue));
}

}  // namespace NqToolKit
