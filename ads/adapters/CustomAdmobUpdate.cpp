/*
 * Does the per-frame work of the adapter. Ad callbacks and failed loads leave flags behind, and
 * Update turns them into delayed reloads, reports and caller actions. It then takes up loads that
 * were put off while offline. OnApplicationFocus adds another chance to load when the player
 * returns after the retry count reached its limit.
 */
#include "ads/adapters/CustomAdmob.h"

#include <exception>

#include "ads/front/Advertisements.h"
#include "engine/log/Log.h"

namespace NqToolKit {

void CustomAdmob::Update() {
    ScheduleReloads();
    TakeFlags();
    ReleaseLocks();
}

void CustomAdmob::ScheduleReloads() {
    if (interstitialFailedToLoad) {
        // Cleared before the delayed call is set up, so one failure gives one reload and not one
        // per frame.
        interstitialFailedToLoad = false;
        Invoke(&CustomAdmob::LoadInterstitial, reloadTimeOfInterstitial);
    }
    if (rewardedVideoFailedToLoad) {
        rewardedVideoFailedToLoad = false;
        Invoke(&CustomAdmob::LoadRewardedVideo, reloadTimeOfRewardVideo);
    }
    if (appOpenFailedToLoad) {
        appOpenFailedToLoad = false;
        Invoke(&CustomAdmob::LoadAppOpenAd, reloadTimeOfAppOpen);
    }
    // Also set by GetNativeAdData, with a delay of zero, to fetch the next ad after a hand-out.
    if (nativeAdFailedToLoad) {
        nativeAdFailedToLoad = false;
        Invoke(&CustomAdmob::LoadNativeAd, reloadTimeOfNativeAd);
    }
}

void CustomAdmob::TakeFlags() {
    const auto take = [](bool& flag) {
        const bool was = flag;
        flag = false;
        return was;
    };
    // The checks run in this fixed order, so a close and a reward that arrive in the same frame
    // are handled close first.
    if (take(isRewardCloseCallback)) RewardedClosedStep();
    if (take(isRewardShowCallback)) RewardedOpenedStep();
    if (take(isRewardEarnCallback)) RewardEarnedStep();
    if (take(isInterShowCallback)) InterstitialOpenedStep();
    if (take(isInterCloseCallback)) InterstitialClosedStep();
    if (take(isBannerLoadedCallback)) BannerLoadedStep();
    if (take(isBannerShowCallback)) BannerShownStep();
}

void CustomAdmob::RewardedClosedStep() {
    DebugLog("Admob OnAdClosed");
    // Reported before the reload, while rewardedVideo is still the ad that was closed and can name
    // its source.
    ReportClosed(&Advertisements::HandleRewardedClosed, rewardedVideoId, SourceOf(rewardedVideo, adSourceNameRewarded), timeShowRewarded);
    LoadRewardedVideo();
}

void CustomAdmob::RewardedOpenedStep() {
    DebugLog("Admob OnAdOpening ");
    Report(&Advertisements::HandleRewardedOpen,
           Make("open", rewardedVideoId, SourceOf(rewardedVideo, adSourceNameRewarded)));
}

void CustomAdmob::RewardEarnedStep() {
    Log("==> On Reward Ad Complete => ");
    DebugLog("Admob RewardedVideoWatched");
    if (OnCompleteMethod) {
        // The member is emptied before the call, so an action that starts another show can park a
        // new one without losing it.
        const BoolAction run = std::move(OnCompleteMethod);
        OnCompleteMethod = nullptr;
        run(true);
    }
    if (OnCompleteMethodWithAdvertiser) {
        const auto run = std::move(OnCompleteMethodWithAdvertiser);
        OnCompleteMethodWithAdvertiser = nullptr;
        run(true, NETWORK);
    }
    Report(&Advertisements::HandleRewardedRecieve,
           Make("receive", rewardedVideoId, SourceOf(rewardedVideo, adSourceNameRewarded)));
}

void CustomAdmob::InterstitialOpenedStep() {
    Report(&Advertisements::HandleInterstitialOpen,
           Make("open", interstitialId, SourceOf(interstitial, adSourceNameInterstitial)));
}

void CustomAdmob::InterstitialClosedStep() {
    DebugLog("Admob Reload Interstitial");
    RunInterstitialClosers();
    ReportClosed(&Advertisements::HandleInterstitialClosed, interstitialId, SourceOf(interstitial, adSourceNameInterstitial), timeShowInterstitial);
    LoadInterstitial();
}

void CustomAdmob::ReleaseLocks() {
    if (!Online()) {
        // Time offline does not count against the retries: each kind starts from zero once the
        // network is back. The lock flags stay set until then.
        currentRetryInterstitial = currentRetryRewardedVideo = currentRetryAppOpen = currentRetryNativeAd = 0;
        return;
    }
    if (isLockReloadNatve) {
        // Cleared before the load, because LoadNativeAd sets it again if the network drops in
        // between.
        isLockReloadNatve = false;
        if (!IsNativeAdAvailable()) LoadNativeAd();
    }
    if (isLockReloadInter) {
        isLockReloadInter = false;
        if (!CanShow(interstitial)) LoadInterstitial();
    }
    if (isLockReloadReward) {
        isLockReloadReward = false;
        if (!CanShow(rewardedVideo)) LoadRewardedVideo();
    }
    if (isLockReloadAppOpen) {
        isLockReloadAppOpen = false;
        if (!IsAppOpenAvailable()) LoadAppOpenAd();
    }
}

void CustomAdmob::OnApplicationFocus(bool focus) {
    if (!focus) return;
    // A count at the limit means no further retry follows, so the return to the game starts a
    // load. Below the limit the retries do that work.
    if (!interstitialId.empty() && !CanShow(interstitial) && currentRetryInterstitial == maxRetryCount) {
        LoadInterstitial();
    }
    if (!rewardedVideoId.empty() && !CanShow(rewardedVideo) && currentRetryRewardedVideo == maxRetryCount) {
        LoadRewardedVideo();
    }
    if (!appOpenId.empty() && !IsAppOpenAvailable() && currentRetryAppOpen == maxRetryCount) LoadAppOpenAd();
}

}  // namespace NqToolKit
