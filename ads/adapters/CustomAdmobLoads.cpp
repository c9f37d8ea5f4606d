/*
 * Starts the loads of the three full-screen kinds and deals with their results. Each public load
 * checks the unit id and the connection, reports the call, drops the old ad, reports the request
 * and goes to LoadFullScreen. The SDK's answer comes back through a callback and is handled by
 * Loaded or Failed, which work for all kinds by way of a table of member pointers. A success sets
 * the retry count to 0; a failure records the next retry.
 */
#include "ads/adapters/CustomAdmob.h"

#include "ads/front/Advertisements.h"
#include "engine/core/WeakRef.h"
#include "engine/log/Log.h"
#include "platform/admob/MobileAds.h"

namespace NqToolKit {

namespace {
using SdkKind = platform::FullScreenAd::Kind;
}  // namespace

void CustomAdmob::LoadAppOpenAd() {
    // Without a unit id the kind is not in use, so nothing is reported or remembered.
    if (appOpenId.empty()) return;
    if (!Online()) {
        // Being offline is not a failed load: nothing is reported and no retry is counted, only
        // this flag remembers the call.
        isLockReloadAppOpen = true;
        return;
    }
    Report(&Advertisements::HandleAppOpenCallLoad, Make("call_load", appOpenId));
    // The SDK object is told to release the ad before our reference is dropped. Until the new load
    // succeeds there is no ad to show.
    if (appOpenAd) appOpenAd->Destroy();
    appOpenAd.reset();
    Report(&Advertisements::HandleAppOpenRequest, Make("request", appOpenId));
    LoadFullScreen(SdkKind::AppOpen, appOpenId, platform::AdRequest{});
}

void CustomAdmob::LoadInterstitial() {
    if (interstitialId.empty()) return;
    if (!Online()) {
        isLockReloadInter = true;
        return;
    }
    Report(&Advertisements::HandleInterstitialCallLoad, Make("call_load", interstitialId));
    DebugLog("Admob Start Loading Interstitial ID " + interstitialId);
    if (interstitial) interstitial->Destroy();
    interstitial.reset();
    Report(&Advertisements::HandleInterstitialRequest, Make("request", interstitialId));
    LoadFullScreen(SdkKind::Interstitial, interstitialId, CreateRequest(SupportedAdTypes::Interstitial));
}

void CustomAdmob::LoadRewardedVideo() {
    if (rewardedVideoId.empty()) return;
    if (!Online()) {
        isLockReloadReward = true;
        return;
    }
    AdEventData callLoad = Make("call_load", rewardedVideoId);
    callLoad.AdDuration = 0;
    callLoad.AdDistance = 0;
    Report(&Advertisements::HandleRewardedCallLoad, callLoad);
    Log("=====> Load reward 2");
    DebugLog("Admob Start Loading Rewarded Video");
    if (rewardedVideo) rewardedVideo->Destroy();
    rewardedVideo.reset();
    Report(&Advertisements::HandleRewardedRequest, Make("request", rewardedVideoId));
    LoadFullScreen(SdkKind::Rewarded, rewardedVideoId, CreateRequest(SupportedAdTypes::Rewarded));
}

void CustomAdmob::LoadFullScreen(SdkKind kind, const std::string& id, const platform::AdRequest& request) {
    engine::WeakRef<CustomAdmob> self(this);
    // The kind travels with the callback, because loads of different kinds can be under way at
    // once and finish in any order.
    Sdk().LoadFullScreen(kind, id, request, [self, kind](FullScreenPtr ad, const platform::AdError* error) {
        CustomAdmob* adapter = self.Get();
        if (adapter == nullptr) return;
        if (ad) {
            adapter->OnFullScreenLoaded(kind, std::move(ad));
            return;
        }
        // A result without an ad is a failure.
        const platform::AdError failure = error ? *error : platform::AdError{};
        adapter->OnFullScreenFailed(kind, failure);
    });
}

// One entry per kind. The pointers name members, not objects, so an entry holds no state and
// serves any adapter through this->*.
struct CustomAdmob::Kind {
    FullScreenPtr CustomAdmob::*ad;
    std::string CustomAdmob::*id;
    std::optional<std::string> CustomAdmob::*source;
    int CustomAdmob::*retry;
    float CustomAdmob::*reloadTime;
    bool CustomAdmob::*failedToLoad;
    // Must be tested before use, since the app-open entry has none.
    AdLoadFailedData CustomAdmob::*failure;  // null: not kept
    void (CustomAdmob::*attach)(platform::FullScreenAd&);
    Handler loaded, loadFailed;
    // Called before the retry is counted, so the first failure in a row logs retry number 0 and
    // the retry line after it says 1.
    void (*logFailure)(const CustomAdmob&, const platform::AdError&);
    const char* loadedLine;
    const char* retryLine;
    bool countsBeforeReporting;
    // Only an expiring kind writes appOpenExpireTime when it loads.
    bool expires;
};

const CustomAdmob::Kind& CustomAdmob::KindOf(platform::FullScreenAd::Kind sdkKind) {
    // Built at the first call and shared from then on.
    static const Kind interstitial{
        .ad = &CustomAdmob::interstitial,
        .id = &CustomAdmob::interstitialId,
        .source = &CustomAdmob::adSourceNameInterstitial,
        .retry = &CustomAdmob::currentRetryInterstitial,
        .reloadTime = &CustomAdmob::reloadTimeOfInterstitial,
        .failedToLoad = &CustomAdmob::interstitialFailedToLoad,
        .failure = &CustomAdmob::interstitialErrorLoadFailed,
        .attach = &CustomAdmob::AttachInterstitial,
        .loaded = &Advertisements::HandleInterstitialLoaded,
        .loadFailed = &Advertisements::HandleInterstitialLoadFailed,
        .logFailure =
            [](const CustomAdmob& admob, const platform::AdError& error) {
                // Written even when debug is off, unlike the other failure lines.
                admob.Log("Load error string: " + error.ToString());
                admob.LogLoadFailure("Admob Interstitial", admob.currentRetryInterstitial, error);
            },
        .loadedLine = "Admob Interstitial Loaded",
        .retryLine = "Admob RETRY Interstitial ",
        .countsBeforeReporting = false,
        .expires = false};
    static const Kind rewarded{
        .ad = &CustomAdmob::rewardedVideo,
        .id = &CustomAdmob::rewardedVideoId,
        .source = &CustomAdmob::adSourceNameRewarded,
        .retry = &CustomAdmob::currentRetryRewardedVideo,
        .reloadTime = &CustomAdmob::reloadTimeOfRewardVideo,
        .failedToLoad = &CustomAdmob::rewardedVideoFailedToLoad,
        .failure = &CustomAdmob::rewardedErrorLoadFailed,
        .attach = &CustomAdmob::AttachRewarded,
        .loaded = &Advertisements::HandleRewardedLoaded,
        .loadFailed = &Advertisements::HandleRewardedLoadFailed,
        .logFailure =
            [](const CustomAdmob& admob, const platform::AdError& error) {
                admob.LogLoadFailure("Admob Rewarded Video", admob.currentRetryRewardedVideo, error);
            },
        .loadedLine = "Admob Rewarded Video Loaded.",
        .retryLine = "Admob RETRY Reward Video ",
        .countsBeforeReporting = true,
        .expires = false};
    static const Kind appOpen{
        .ad = &CustomAdmob::appOpenAd,
        .id = &CustomAdmob::appOpenId,
        .source = &CustomAdmob::adSourceNameAppOpen,
        .retry = &CustomAdmob::currentRetryAppOpen,
        .reloadTime = &CustomAdmob::reloadTimeOfAppOpen,
        .failedToLoad = &CustomAdmob::appOpenFailedToLoad,
        .failure = nullptr,
        .attach = &CustomAdmob::AttachAppOpen,
        .loaded = &Advertisements::HandleAppOpenLoaded,
        .loadFailed = &Advertisements::HandleAppOpenLoadFailed,
        .logFailure =
            [](const CustomAdmob& admob, const platform::AdError& error) {
                admob.DebugLog("App open ad failed to load with error: " + error.ToString());
                admob.DebugLog("Admob App Open Load Failed, Retry Number [" +
                               std::to_string(admob.currentRetryAppOpen) + "]");
            },
        .loadedLine = "App open ad loaded. Please background the app and return.",
        .retryLine = "Admob RETRY App Open ",
        .countsBeforeReporting = false,
        .expires = true};
    switch (sdkKind) {
        case SdkKind::Interstitial: return interstitial;
        case SdkKind::Rewarded: return rewarded;
        // App-open also serves as the fallback, so the function returns an entry for any value.
        case SdkKind::AppOpen: break;
    }
    return appOpen;
}

void CustomAdmob::OnFullScreenLoaded(SdkKind kind, FullScreenPtr ad) {
    Loaded(KindOf(kind), std::move(ad));
}

void CustomAdmob::OnFullScreenFailed(SdkKind kind, const platform::AdError& error) {
    Failed(KindOf(kind), error);
}

void CustomAdmob::Loaded(const Kind& kind, FullScreenPtr ad) {
    FullScreenPtr& held = this->*kind.ad;
    held = std::move(ad);
    // A success ends the run of failures, so the next failure starts again at the shortest delay.
    this->*kind.retry = 0;
    (this->*kind.attach)(*held);
    // Updated before the report, so the loaded event names the source of this ad and not of the
    // one before.
    this->*kind.source = SourceOf(held, this->*kind.source);
    // Set at load time, not at show time: the ad ages while it waits.
    if (kind.expires) appOpenExpireTime = localClock() + APPOPEN_TIMEOUT;
    DebugLog(kind.loadedLine);
    Report(kind.loaded, Make("loaded", this->*kind.id, this->*kind.source));
}

void CustomAdmob::Failed(const Kind& kind, const platform::AdError& error) {
    kind.logFailure(*this, error);
    // Stored before the report, so the front's handler already finds the new details here.
    if (kind.failure) this->*kind.failure = FailureOf(error);
    const auto report = [&] {
        Report(kind.loadFailed, ErrorEvent("load_failed", this->*kind.id, this->*kind.source, error));
    };
    const auto retry = [&] {
        // The result is not needed: with no retries left, nothing was raised and the kind stays
        // without an ad.
        ScheduleRetry(this->*kind.retry, this->*kind.reloadTime, this->*kind.failedToLoad, kind.retryLine);
    };
    // The rewarded kind counts its retry before it reports; the others report first.
    if (kind.countsBeforeReporting) {
        // In this order the new count, delay and flag are in place by the time the front's handler
        // runs.
        retry();
        report();
    } else {
        report();
        retry();
    }
}

}  // namespace NqToolKit
