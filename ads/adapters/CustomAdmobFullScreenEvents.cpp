/*
 * Connects a loaded full-screen ad to the adapter and handles its close and its failure to show.
 * Interstitial and rewarded ads only raise flags when they open or close, leaving the work to the
 * frame step, while app-open events are handled at once. After a failed show the app-open ad is
 * loaded again straight away; the other two kinds get a short reload delay and a raised flag.
 */
#include "ads/adapters/CustomAdmob.h"

#include <exception>

#include "ads/front/Advertisements.h"
#include "engine/core/WeakRef.h"

namespace NqToolKit {

void CustomAdmob::AttachAppOpen(platform::FullScreenAd& ad) {
    // Captured by value in each handler. The ad may outlive the component, and Get then returns
    // null and the event is dropped.
    engine::WeakRef<CustomAdmob> self(this);
    ad.OnPaid.Add([self](const platform::AdValue& value) {
        if (CustomAdmob* a = self.Get()) a->HandlePaid(SupportedAdTypes::AppOpen, value);
    });
    ad.OnOpened.Add([self] {
        if (CustomAdmob* a = self.Get())
            Report(&Advertisements::HandleAppOpenOpen, a->Make("open", a->appOpenId, a->adSourceNameAppOpen));
    });
    ad.OnClosed.Add([self] {
        if (CustomAdmob* a = self.Get()) a->AppOpenClosed();
    });
    ad.OnShowFailed.Add([self](const platform::AdError& error) {
        if (CustomAdmob* a = self.Get()) a->AppOpenShowFailed(error);
    });
    ad.OnClicked.Add([self] {
        if (CustomAdmob* a = self.Get())
            Report(&Advertisements::HandleAppOpenClicked, a->Make("clicked", a->appOpenId, a->adSourceNameAppOpen));
    });
}

void CustomAdmob::AttachInterstitial(platform::FullScreenAd& ad) {
    engine::WeakRef<CustomAdmob> self(this);
    ad.OnPaid.Add([self](const platform::AdValue& value) {
        if (CustomAdmob* a = self.Get()) a->HandlePaid(SupportedAdTypes::Interstitial, value);
    });
    ad.OnOpened.Add([self] {
        // Only noted here, so that opening, reward and closing can be worked through in a fixed
        // order whatever order the SDK raises them in.
        if (CustomAdmob* a = self.Get()) a->isInterShowCallback = true;
    });
    ad.OnClosed.Add([self] {
        if (CustomAdmob* a = self.Get()) a->isInterCloseCallback = true;
    });
    ad.OnShowFailed.Add([self](const platform::AdError& error) {
        if (CustomAdmob* a = self.Get()) a->InterstitialShowFailed(error);
    });
    ad.OnClicked.Add([self] {
        CustomAdmob* a = self.Get();
        if (a == nullptr) return;
        a->DebugLog("Admob InterstitialClicked");
        Report(&Advertisements::HandleInterstitialClicked,
               a->Make("clicked", a->interstitialId, a->adSourceNameInterstitial));
    });
}

void CustomAdmob::AttachRewarded(platform::FullScreenAd& ad) {
    engine::WeakRef<CustomAdmob> self(this);
    ad.OnPaid.Add([self](const platform::AdValue& value) {
        if (CustomAdmob* a = self.Get()) a->HandlePaid(SupportedAdTypes::Rewarded, value);
    });
    ad.OnOpened.Add([self] {
        if (CustomAdmob* a = self.Get()) a->isRewardShowCallback = true;
    });
    ad.OnClosed.Add([self] {
        if (CustomAdmob* a = self.Get()) a->isRewardCloseCallback = true;
    });
    ad.OnShowFailed.Add([self](const platform::AdError& error) {
        if (CustomAdmob* a = self.Get()) a->RewardedShowFailed(error);
    });
    ad.OnClicked.Add([self] {
        CustomAdmob* a = self.Get();
        if (a == nullptr) return;
        a->DebugLog("Admob OnAdClicked");
        Report(&Advertisements::HandleRewardedClicked, a->Make("clicked", a->rewardedVideoId, a->adSourceNameRewarded));
    });
}

void CustomAdmob::AppOpenClosed() {
    // Has to come before the reload, which destroys and clears the ad whose response info gives
    // the source name.
    ReportClosed(&Advertisements::HandleAppOpenClosed, appOpenId, SourceOf(appOpenAd, adSourceNameAppOpen), timeShowAppOpen);
    LoadAppOpenAd();
    // Comes after the reload has begun, so the caller continues with the next ad already
    // requested.
    RunOnce(OnAppOpenAdClosed);
}

void CustomAdmob::AppOpenShowFailed(const platform::AdError& error) {
    // Read before the reload for the same reason as on closing; afterwards only the remembered
    // name would be left.
    const std::optional<std::string> source = SourceOf(appOpenAd, adSourceNameAppOpen);
    LoadAppOpenAd();
    // A failed show ends the caller's wait just as a close does, or the caller would never
    // continue.
    RunOnce(OnAppOpenAdClosed);
    Report(&Advertisements::HandleAppOpenShowFailed, ErrorEvent("show_failed", appOpenId, source, error));
}

void CustomAdmob::RunInterstitialClosers() {
    // The caller may have used either form of ShowInterstitial. An empty closer is skipped, so
    // both can be tried.
    RunOnce(OnInterstitialClosed);
    RunOnce(OnInterstitialClosedWithAdvertiser, NETWORK);
}

void CustomAdmob::InterstitialShowFailed(const platform::AdError& error) {
    // Uses the short delay, and leaves the retry count alone: a failed show does not use up one of
    // the load retries.
    reloadTimeOfInterstitial = waitWaterfallLoadAd;
    interstitialFailedToLoad = true;
    RunInterstitialClosers();
    Report(&Advertisements::HandleInterstitialShowFailed,
           ErrorEvent("show_failed", interstitialId, SourceOf(interstitial, adSourceNameInterstitial), error));
}

void CustomAdmob::RewardedShowFailed(const platform::AdError& error) {
    DebugLog("Admob OnAdFailedToShow " + error.message);
    reloadTimeOfRewardVideo = waitWaterfallLoadAd;
    rewardedVideoFailedToLoad = true;
    Report(&Advertisements::HandleRewardShowFailed,
           ErrorEvent("show_failed", rewardedVideoId, SourceOf(rewardedVideo, adSourceNameRewarded), error));
}

}  // namespace NqToolKit
