#include "ads/adapters/CustomAdmob.h"

#include "ads/front/Advertisements.h"
#include "engine/core/WeakRef.h"
#include "engine/log/Log.h"
#include "platform/admob/MobileAds.h"

using Kind = platform::FullScreenAd::Kind;

namespace NqToolKit {

namespace {

using Kind = platform::FullScreenAd::Kind;

}  // namespace

void CustomAdmob::LoadAppOpenAd() {
    if (appOpenId.empty()) return;
    if (!Online()) {
        isLockReloadAppOpen = true;
        return;
    }
    Report(&Advertisements::HandleAppOpenCallLoad, Make("call_load", appOpenId));
    if (appOpenAd) appOpenAd->Destroy();
    appOpenAd.reset();
    Report(&Advertisements::HandleAppOpenRequest, Make("request", appOpenId));
    LoadFullScreen(Kind::AppOpen, appOpenId, platform::AdRequest{});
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
    LoadFullScreen(Kind::Interstitial, interstitialId, CreateRequest(SupportedAdTypes::Interstitial));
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
    LoadFullScreen(Kind::Rewarded, rewardedVideoId, CreateRequest(SupportedAdTypes::Rewarded));
}

void CustomAdmob::LoadFullScreen(Kind kind, const std::string& id, const platform::AdRequest& request) {
    engine::WeakRef<CustomAdmob> self(this);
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

void CustomAdmob::OnFullScreenLoaded(Kind kind, FullScreenPtr ad) {
    switch (kind) {
        case Kind::Interstitial: InterstitialLoaded(std::move(ad)); break;
        case Kind::Rewarded: RewardedLoaded(std::move(ad)); break;
        case Kind::AppOpen: AppOpenLoaded(std::move(ad)); break;
    }
}

void CustomAdmob::OnFullScreenFailed(Kind kind, const platform::AdError& error) {
    switch (kind) {
        case Kind::Interstitial: InterstitialFailed(error); break;
        case Kind::Rewarded: RewardedFailed(error); break;
        case Kind::AppOpen: AppOpenFailed(error); break;
    }
}

void CustomAdmob::InterstitialLoaded(FullScreenPtr ad) {
    interstitial = std::move(ad);
    currentRetryInterstitial = 0;
    AttachInterstitial(*interstitial);
    adSourceNameInterstitial = SourceOf(interstitial, adSourceNameInterstitial);
    DebugLog("Admob Interstitial Loaded");
    Report(&Advertisements::HandleInterstitialLoaded, Make("loaded", interstitialId, adSourceNameInterstitial));
}

void CustomAdmob::InterstitialFailed(const platform::AdError& error) {
    Log("Load error string: " + error.ToString());
    LogLoadFailure("Admob Interstitial", currentRetryInterstitial, error);
    interstitialErrorLoadFailed = FailureOf(error);
    Report(&Advertisements::HandleInterstitialLoadFailed,
           ErrorEvent("load_failed", interstitialId, adSourceNameInterstitial, error));
    ScheduleRetry(currentRetryInterstitial, reloadTimeOfInterstitial, interstitialFailedToLoad,
                  "Admob RETRY Interstitial ");
}

void CustomAdmob::RewardedLoaded(FullScreenPtr ad) {
    rewardedVideo = std::move(ad);
    currentRetryRewardedVideo = 0;
    AttachRewarded(*rewardedVideo);
    adSourceNameRewarded = SourceOf(rewardedVideo, adSourceNameRewarded);
    DebugLog("Admob Rewarded Video Loaded.");
    Report(&Advertisements::HandleRewardedLoaded, Make("loaded", rewardedVideoId, adSourceNameRewarded));
}

void CustomAdmob::RewardedFailed(const platform::AdError& error) {
    LogLoadFailure("Admob Rewarded Video", currentRetryRewardedVideo, error);
    rewardedErrorLoadFailed = FailureOf(error);
    ScheduleRetry(currentRetryRewardedVideo, reloadTimeOfRewardVideo, rewardedVideoFailedToLoad,
                  "Admob RETRY Reward Video ");
    Report(&Advertisements::HandleRewardedLoadFailed,
           ErrorEvent("load_failed", rewardedVideoId, adSourceNameRewarded, error));
}

void CustomAdmob::AppOpenLoaded(FullScreenPtr ad) {
    appOpenAd = std::move(ad);
    currentRetryAppOpen = 0;
    AttachAppOpen(*appOpenAd);
    adSourceNameAppOpen = SourceOf(appOpenAd, adSourceNameAppOpen);
    appOpenExpireTime = localClock() + APPOPEN_TIMEOUT;
    DebugLog("App Open ad loaded. Please background the app and return.");
    Report(&Advertisements::HandleAppOpenLoaded, Make("loaded", appOpenId, adSourceNameAppOpen));
}

void CustomAdmob::AppOpenFailed(const platform::AdError& error) {
    DebugLog("App open ad failed to load with error: " + error.ToString());
    DebugLog("Admob App Open Load Failed, Retry Number [" + std::to_string(currentRetryAppOpen) + "]");
    Report(&Advertisements::HandleAppOpenLoadFailed, ErrorEvent("load_failed", appOpenId, adSourceNameAppOpen, error));
    ScheduleRetry(currentRetryAppOpen, reloadTimeOfAppOpen, appOpenFailedToLoad, "Admob RETRY App Open ");
}

}  // namespace NqToolKit
