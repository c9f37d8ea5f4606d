/*
 * Decides whether a full-screen ad may be shown, picks an adapter and runs the show. The usual
 * path is a gate check, a pick through UseOrder, a commit of placement and time, then a coroutine
 * that waits for the loading popup, calls the adapter and ends in AfterShowCall. The event
 * handlers later stamp the saved placement into their data, and the saved times feed the caps of
 * interstitials and app-open ads. Interstitial and app-open calls given a closing action run it at
 * once when there is no ad, while a rewarded call that finds no ready video shows a toast and does
 * not complete.
 */
#include "ads/front/Advertisements.h"

#include <utility>

#include "ads/front/AdapterText.h"
#include "engine/core/Time.h"
#include "toolkit/common/NqCommon.h"

using NqToolKit::ICustomAds;
using NqToolKit::NameOf;
using NqToolKit::NqCommon;
using NqToolKit::SupportedAdvertisers;

float Advertisements::Now() const { return engine::Time::GameTime(); }

bool Advertisements::CanShowInterstitial() const {
    // The three gaps after the start interval stand in the same order as the times passed to
    // Allows: interstitial, rewarded, app-open. Keep both lists in step when changing either one.
    const FullScreenCapping capping{intervalInterstitialFromStart, intervalBetweenInterstitial,
                                    intervalBetweenInterstitialRewarded, intervalBetweenInterstitialAppOpen};
    return capping.Allows(Now(), timeShowInterstitial, timeShowRewarded, timeShowAppOpen);
}

bool Advertisements::CanShowOpenAd() const {
    const FullScreenCapping capping{intervalAppOpenFromStart, intervalBetweenAppOpenInterstitial,
                                    intervalBetweenAppOpenRewarded, intervalBetweenAppOpen};
    return capping.Allows(Now(), timeShowInterstitial, timeShowRewarded, timeShowAppOpen);
}

// Marks an app-open ad as just shown without showing one. That restarts the gap between app-open
// ads and also the app-open gap that CanShowInterstitial checks.
void Advertisements::SkipTimeAppOpen() { timeShowAppOpen = Now(); }

// Asks for a ready adapter and nothing else; caps and debugMode are not checked here, so true does
// not mean that ShowInterstitial will show one.
bool Advertisements::IsInterstitialAvailable() const {
    return UseOrder(interstitialAdvertisers, SupportedAdTypes::Interstitial) != nullptr;
}

bool Advertisements::IsRewardVideoAvailable() const {
    return UseOrder(rewardedAdvertisers, SupportedAdTypes::Rewarded) != nullptr;
}

bool Advertisements::IsAppOpenAvailable() const {
    return UseOrder(appOpenAdvertisers, SupportedAdTypes::AppOpen) != nullptr;
}

ICustomAds* Advertisements::GetInterstitialAdvertiser() const {
    return UseOrder(interstitialAdvertisers, SupportedAdTypes::Interstitial);
}

bool Advertisements::InterstitialGateClosed() const { return debugMode || !CanShowInterstitial(); }

// Called when an ad is picked, before the popup wait. The handlers therefore find the placement in
// place, and the cap runs from the pick even if the show then fails.
void Advertisements::CommitInterstitial(const std::string& position) {
    positionShowInterstitial = position;
    timeShowInterstitial = Now();
}

void Advertisements::CommitRewarded(const std::string& position) {
    positionShowRewarded = position;
    timeShowRewarded = Now();
}

// Null means that nothing was committed, so the caller must run the closing action itself. The
// gate comes first, so a capped call does not query the adapters.
ICustomAds* Advertisements::BeginInterstitial(const std::string& position) {
    ICustomAds* adapter = InterstitialGateClosed() ? nullptr : GetInterstitialAdvertiser();
    if (adapter == nullptr) return nullptr;
    LogDebug("Interstitial loaded from " + AdapterText(adapter));
    CommitInterstitial(position);
    return adapter;
}

void Advertisements::ShowInterstitial(const std::string& position, Action InterstitialClosed) {
    if (ICustomAds* adapter = BeginInterstitial(position)) {
        StartRoutine(DelayShowInterstitial(adapter, std::move(InterstitialClosed)));
    } else if (InterstitialClosed) {
        InterstitialClosed();
    }
}

void Advertisements::ShowInterstitial(const std::string& position, TextAction InterstitialClosed) {
    if (ICustomAds* adapter = BeginInterstitial(position)) {
        StartRoutine(DelayShowInterstitialText(adapter, std::move(InterstitialClosed)));
    } else if (InterstitialClosed) {
        InterstitialClosed(UNKNOWN_NETWORK);
    }
}

void Advertisements::ShowInterstitialWithPlacement(const std::string& adsPlacement, Action InterstitialClosed) {
    if (ICustomAds* adapter = BeginInterstitial(adsPlacement)) {
        StartRoutine(DelayShowInterstitial(adapter, std::move(InterstitialClosed), adsPlacement));
    } else if (InterstitialClosed) {
        InterstitialClosed();
    }
}

void Advertisements::ShowInterstitial(SupportedAdvertisers advertiser, const std::string& position,
                                      Action InterstitialClosed) {
    // Checked here as well, because the direct path below does not go through BeginInterstitial.
    if (InterstitialGateClosed()) {
        if (InterstitialClosed) InterstitialClosed();
        return;
    }
    const Advertiser* entry = FindIn(interstitialAdvertisers, advertiser);
    if (entry != nullptr && entry->advertiserScript->IsInterstitialAvailable()) {
        LogDebug("Interstitial from " + NameOf(advertiser) + " is available");
        CommitInterstitial(position);
        StartRoutine(DelayShowInterstitial(entry->advertiserScript, std::move(InterstitialClosed)));
        return;
    }
    LogDebug("Interstitial from " + NameOf(advertiser) + " is NOT available");
    ShowInterstitial(position, std::move(InterstitialClosed));
}

// Null means the request has been dealt with, so callers just stop. In debugMode or with no
// rewarded networks configured, completion runs with true and the game can go on without a video.
// CompleteMethod is taken by reference because a caller that gets an adapter still has to move it
// into the coroutine.
ICustomAds* Advertisements::BeginRewarded(const std::string& position, const BoolAction& CompleteMethod) {
    if (debugMode || rewardedAdvertisers.empty()) {
        if (CompleteMethod) CompleteMethod(true);
        return nullptr;
    }
    ICustomAds* adapter = UseOrder(rewardedAdvertisers, SupportedAdTypes::Rewarded);
    if (adapter == nullptr) {
        // No completion: the game's reward action must not run without a video.
        ShowToastNoVideo();
        return nullptr;
    }
    LogDebug("Rewarded video loaded from " + AdapterText(adapter));
    CommitRewarded(position);
    return adapter;
}

void Advertisements::ShowRewardedVideo(const std::string& position, BoolAction CompleteMethod) {
    if (ICustomAds* adapter = BeginRewarded(position, CompleteMethod)) {
        StartRoutine(DelayShowRewardedVideo(adapter, std::move(CompleteMethod)));
    }
}

void Advertisements::ShowRewardedVideoWithPlacement(BoolAction CompleteMethod, const std::string& adsPlacement) {
    if (ICustomAds* adapter = BeginRewarded(adsPlacement, CompleteMethod)) {
        StartRoutine(DelayShowRewardedVideo(adapter, std::move(CompleteMethod), adsPlacement));
    }
}

void Advertisements::ShowRewardedVideo(SupportedAdvertisers advertiser, const std::string& position,
                                       BoolAction CompleteMethod) {
    // The named adapter is reached without BeginRewarded, so debugMode must be handled here.
    if (debugMode) {
        if (CompleteMethod) CompleteMethod(true);
        return;
    }
    const Advertiser* entry = FindIn(rewardedAdvertisers, advertiser);
    if (entry != nullptr && entry->advertiserScript->IsRewardVideoAvailable()) {
        LogDebug("Rewarded Video from " + NameOf(advertiser) + " is available");
        CommitRewarded(position);
        StartRoutine(DelayShowRewardedVideo(entry->advertiserScript, std::move(CompleteMethod)));
        return;
    }
    LogDebug("Rewarded Video from " + NameOf(advertiser) + " is NOT available");
    ShowRewardedVideo(position, std::move(CompleteMethod));
}

void Advertisements::ShowToastNoVideo() { NqCommon::Instance().ShowToastNoVideo(); }

void Advertisements::OnApplicationPause(bool paused) {
    // Acts on resume, not on pause, and both switches have to agree: the disable flag off and the
    // allow flag on.
    if (paused || disableAutoShowAppOpenWhenAppPause || !allowShowAppOpenWhenAppPause) return;
    if (CanShowOpenAd() && IsAppOpenAvailable()) ShowAppOpenAd(RESUME_PLACEMENT);
}

void Advertisements::ShowAppOpenAd(const std::string& position) {
    if (debugMode) return;
    positionShowAppOpen = position;
    ICustomAds* adapter = UseOrder(appOpenAdvertisers, SupportedAdTypes::AppOpen);
    if (adapter == nullptr) return;
    LogDebug("App Open Show from " + AdapterText(adapter));
    timeShowAppOpen = Now();
    StartRoutine(DelayShowAppOpen(adapter));
}

void Advertisements::ShowAppOpenAdWithNoConditions(const std::string& position, Action AppOpenAdClosed) {
    ShowAppOpenSingle(position, std::move(AppOpenAdClosed), false);
}

void Advertisements::ShowAppOpenAdWithConditions(const std::string& position, Action AppOpenAdClosed) {
    ShowAppOpenSingle(position, std::move(AppOpenAdClosed), true);
}

void Advertisements::ShowAppOpenWhenLoading(const std::string& position, Action AppOpenAdClosed) {
    ShowAppOpenSingle(position, std::move(AppOpenAdClosed), false);
}

// Shared by the app-open calls that take a position and a closing action. It shows at once,
// without the loading popup, and capped says whether CanShowOpenAd may refuse. An uncapped show
// still records its time and so delays later capped ones.
void Advertisements::ShowAppOpenSingle(const std::string& position, Action AppOpenAdClosed, bool capped) {
    ICustomAds* adapter = debugMode || (capped && !CanShowOpenAd())
                              ? nullptr
                              : UseOrder(appOpenAdvertisers, SupportedAdTypes::AppOpen);
    if (adapter == nullptr) {
        if (AppOpenAdClosed) AppOpenAdClosed();
        return;
    }
    LogDebug("App Open Show from " + AdapterText(adapter));
    positionShowAppOpen = position;
    timeShowAppOpen = Now();
    adapter->ShowAppOpenAd(std::move(AppOpenAdClosed));
    AfterShowCall(SupportedAdTypes::AppOpen);
}

void Advertisements::ShowAppOpenWhenLoading(Action actionCompleted) {
    StartRoutine(WaitShowOpenAdWhenLoading(std::move(actionCompleted)));
}

engine::Routine Advertisements::WaitShowOpenAdWhenLoading(Action actionCompleted) {
    // The counter is a member, so repeated calls share one time budget instead of starting again.
    // With a step of 0.5 and an interval of 2, it polls at 0.5, 1, 1.5 and 2, then gives up and
    // runs the action.
    while (tickWaitOpenAdWhenLoading < intervalAppOpenFromStart && !isShowedAppOpenWhenLoading) {
        co_await engine::WaitSeconds{WAIT_WHEN_LOADING_STEP};
        // The flag is read again after the wait, since another routine may have shown the ad
        // meanwhile.
        if (!isShowedAppOpenWhenLoading && IsAppOpenAvailable()) {
            isShowedAppOpenWhenLoading = true;
            ShowAppOpenWhenLoading(LOADING_PLACEMENT, std::move(actionCompleted));
            co_return;
        }
        tickWaitOpenAdWhenLoading += WAIT_WHEN_LOADING_STEP;
    }
    if (actionCompleted) actionCompleted();
}

void Advertisements::ShowInterstitialWhenLoading(Action actionCompleted) {
    StartRoutine(WaitShowInterWhenLoading(std::move(actionCompleted)));
}

engine::Routine Advertisements::WaitShowInterWhenLoading(Action actionCompleted) {
    // Has its own counter and flag, so it does not use up the app-open wait, though
    // intervalAppOpenFromStart limits both.
    while (tickWaitInterWhenLoading < intervalAppOpenFromStart && !isShowedInterWhenLoading) {
        co_await engine::WaitSeconds{WAIT_WHEN_LOADING_STEP};
        if (!isShowedInterWhenLoading && IsInterstitialAvailable()) {
            isShowedInterWhenLoading = true;
            ShowInterstitialWhenLoading(LOADING_PLACEMENT, std::move(actionCompleted));
            co_return;
        }
        tickWaitInterWhenLoading += WAIT_WHEN_LOADING_STEP;
    }
    if (actionCompleted) actionCompleted();
}

void Advertisements::ShowInterstitialWhenLoading(const std::string& position, Action actionCompleted) {
    // Leaves out the caps that BeginInterstitial applies, but the commit below still starts the
    // gap for later interstitials.
    ICustomAds* adapter = debugMode ? nullptr : GetInterstitialAdvertiser();
    if (adapter == nullptr) {
        if (actionCompleted) actionCompleted();
        return;
    }
    CommitInterstitial(position);
    StartRoutine(DelayShowInterstitial(adapter, std::move(actionCompleted)));
}

// Puts up the popup and waits, but does not close it: the open and show-failed handlers do that.
// When the feature is off the routine ends at once and the ad call follows without this delay.
engine::Routine Advertisements::WaitLoadingPopup() {
    if (!enableLoadingShow) co_return;
    NqCommon::Instance().ShowLoading(true, LOADING_POPUP_TIMEOUT);
    co_await engine::WaitRealSeconds{timeLoadingShow};
}

// The adapter pointer is kept across the wait and used without another lookup, so adapters must
// outlive the running routines.
engine::Routine Advertisements::DelayShowInterstitial(ICustomAds* selectedAdvertiser, Action InterstitialClosed) {
    co_await WaitLoadingPopup();
    selectedAdvertiser->ShowInterstitial(std::move(InterstitialClosed));
    AfterShowCall(SupportedAdTypes::Interstitial);
}

// The placement is held by value because the coroutine outlives the call that started it, and the
// caller's string may be gone after the wait.
engine::Routine Advertisements::DelayShowInterstitial(ICustomAds* selectedAdvertiser, Action InterstitialClosed,
                                                      std::string adsPlacement) {
    co_await WaitLoadingPopup();
    selectedAdvertiser->ShowInterstitial(std::move(InterstitialClosed), adsPlacement);
    AfterShowCall(SupportedAdTypes::Interstitial);
}

engine::Routine Advertisements::DelayShowInterstitialText(ICustomAds* selectedAdvertiser,
                                                          TextAction InterstitialClosed) {
    co_await WaitLoadingPopup();
    selectedAdvertiser->ShowInterstitial(std::move(InterstitialClosed));
    AfterShowCall(SupportedAdTypes::Interstitial);
}

engine::Routine Advertisements::DelayShowRewardedVideo(ICustomAds* selectedAdvertiser, BoolAction CompleteMethod) {
    co_await WaitLoadingPopup();
    selectedAdvertiser->ShowRewardVideo(std::move(CompleteMethod));
    AfterShowCall(SupportedAdTypes::Rewarded);
}

engine::Routine Advertisements::DelayShowRewardedVideo(ICustomAds* selectedAdvertiser, BoolAction CompleteMethod,
                                                       std::string adsPlacement) {
    co_await WaitLoadingPopup();
    selectedAdvertiser->ShowRewardVideo(std::move(CompleteMethod), adsPlacement);
    AfterShowCall(SupportedAdTypes::Rewarded);
}

engine::Routine Advertisements::DelayShowAppOpen(ICustomAds* selectedAdvertiser) {
    co_await WaitLoadingPopup();
    selectedAdvertiser->ShowAppOpenAd();
    AfterShowCall(SupportedAdTypes::AppOpen);
}

// Runs straight after the adapter's show call, without waiting for the ad to open. Types other
// than interstitial and rewarded follow the app-open setting.
void Advertisements::AfterShowCall(SupportedAdTypes adType) {
    const bool hide = adType == SupportedAdTypes::Interstitial ? hideBannerWhenShowInterstitial
                      : adType == SupportedAdTypes::Rewarded   ? hideBannerWhenShowRewarded
                                                               : hideBannerWhenShowAppOpen;
    if (hide) HideBanner();
    if (isShowingMrec) {
        // After an app-open ad the medium rectangle comes back with the banner step, so it stays marked.
        if (adType == SupportedAdTypes::AppOpen) {
            HideMrecForAppOpen();
        } else {
            HideMrec();
        }
    }
    // Raised last, so listeners run after the banner and the rectangle have been told to hide.
    OnAdShow.Invoke(adType);
}
