/*
 * Shows the app-open, rewarded and interstitial ads that are already loaded. Each show checks that
 * the ad can be shown, parks the caller's action in a member and then calls Show, so the action is
 * in place when the ad's events arrive. The loads and the steps after a close run elsewhere in the
 * class, driven by Update.
 */
#include "ads/adapters/CustomAdmob.h"

#include "ads/front/Advertisements.h"
#include "engine/core/WeakRef.h"

namespace NqToolKit {

// A held ad past its expiry time counts as absent, so it is neither shown nor taken as a reason to
// skip a reload.
bool CustomAdmob::IsAppOpenAvailable() { return appOpenAd && localClock() < appOpenExpireTime; }

void CustomAdmob::ShowAppOpenAd() {
    if (!IsAppOpenAvailable()) return;
    ReportCallShow(&Advertisements::HandleAppOpenCallShow, appOpenId, timeShowAppOpen);
    appOpenAd->Show();
}

void CustomAdmob::ShowAppOpenAd(Action AppOpenAdClosed) {
    if (!IsAppOpenAvailable()) {
        // With no ad to show the action is parked, not run, and replaces one parked earlier.
        OnAppOpenAdClosed = std::move(AppOpenAdClosed);
        return;
    }
    ReportCallShow(&Advertisements::HandleAppOpenCallShow, appOpenId, timeShowAppOpen);
    if (!CanShow(appOpenAd)) {
        // The network refuses the held ad: the caller goes on now, as no close will come.
        RunOnce(AppOpenAdClosed);
        return;
    }
    OnAppOpenAdClosed = std::move(AppOpenAdClosed);
    appOpenAd->Show();
}

bool CustomAdmob::IsRewardVideoAvailable() { return CanShow(rewardedVideo); }

void CustomAdmob::ShowRewardVideo(BoolAction CompleteMethod, const std::string& /*adsPlacement*/) {
    ShowRewardVideo(std::move(CompleteMethod));
}

void CustomAdmob::ShowRewardVideo(BoolAction CompleteMethod) {
    // CompleteMethod is not called when no ad can show, so a caller should ask
    // IsRewardVideoAvailable first.
    if (!CanShow(rewardedVideo)) return;
    ReportCallShow(&Advertisements::HandleRewardedCallShow, rewardedVideoId, timeShowRewarded);
    OnCompleteMethod = std::move(CompleteMethod);
    engine::WeakRef<CustomAdmob> self(this);
    rewardedVideo->Show([self] {
        CustomAdmob* a = self.Get();
        if (a == nullptr) return;
        a->DebugLog(a->Text() + "Admob Handle RewardedVideoWatched");
        // Just a mark: TakeFlags picks it up in Update, and RewardEarnedStep then runs
        // OnCompleteMethod.
        a->isRewardEarnCallback = true;
    });
}

bool CustomAdmob::IsInterstitialAvailable() { return CanShow(interstitial); }

void CustomAdmob::ShowInterstitial(Action InterstitialClosed, const std::string& /*adsPlacement*/) {
    ShowInterstitial(std::move(InterstitialClosed));
}

void CustomAdmob::ShowInterstitial(Action InterstitialClosed) {
    if (!CanShow(interstitial)) {
        // The picked ad can no longer show (after the loading wait): the caller goes on now.
        RunOnce(InterstitialClosed);
        return;
    }
    ReportCallShow(&Advertisements::HandleInterstitialCallShow, interstitialId, timeShowInterstitial);
    OnInterstitialClosed = std::move(InterstitialClosed);
    interstitial->Show();
}

void CustomAdmob::ShowInterstitial(TextAction InterstitialClosed) {
    if (!CanShow(interstitial)) {
        // No ad was shown, so the action gets the unknown-network name in place of a real one.
        RunOnce(InterstitialClosed, Advertisements::UNKNOWN_NETWORK);
        return;
    }
    OnInterstitialClosedWithAdvertiser = std::move(InterstitialClosed);
    interstitial->Show();
}

}  // namespace NqToolKit
