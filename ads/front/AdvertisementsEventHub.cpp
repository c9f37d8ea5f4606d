/*
 * Receives ad lifecycle callbacks and passes them on to the game's events, the per-level counters
 * and the analytics services. Handlers for full-screen ads, and native ones that carry event data,
 * stamp the saved placement into that data; banner and medium-rectangle handlers leave it alone.
 * When a full-screen ad closes or fails to show, the handler also starts BannerAgain and raises
 * OnAdHide, the counterpart of the OnAdShow raised after the show call. Revenue takes a separate
 * path through HandlePaidEvent.
 */
#include "ads/front/Advertisements.h"

#include "ads/front/ScreenWriter.h"
#include "engine/log/Log.h"
#include "engine/ui/Utf8.h"
#include "toolkit/analytics/NqAdjust.h"
#include "toolkit/analytics/NqAnalytics.h"
#include "toolkit/analytics/NqFirebase.h"
#include "toolkit/analytics/NqLevelTracking.h"
#include "toolkit/common/NqCommon.h"

using NqToolKit::NameOf;
using NqToolKit::NqCommon;
using NqToolKit::NqFirebase;
using NqToolKit::SupportedAdvertisers;

void Advertisements::Raise(const AdEvent& event, AdEventData& data) const {
    if (!event.Empty()) event.Invoke(data);
}

// Writes the placement into the caller's own object before raising, so it is still there after the
// handler returns, even if the event has no listeners.
void Advertisements::RaiseAt(const AdEvent& event, AdEventData& data, const std::string& placement) const {
    data.AdPlacement = placement;
    Raise(event, data);
}

// Takes a pointer to member so that one helper serves the different int counters of LevelEvent.
// Without tracking or a level record the count is dropped, not kept for later.
void Advertisements::CountInLevel(int NqToolKit::LevelEvent::*counter) const {
    NqToolKit::NqLevelTracking* tracking = NqFirebase::LevelTracking();
    NqToolKit::LevelEvent* record = tracking != nullptr ? tracking->eventLevelPlay() : nullptr;
    if (record != nullptr) record->*counter += 1;
}

void Advertisements::HideLoadingPopup() { NqCommon::Instance().HideLoading(); }

void Advertisements::LogDebug(const std::string& line) const {
    // The debug flag switches this output; debugMode is a separate flag, which show calls test to
    // avoid reaching an adapter.
    if (!debug) return;
    engine::Log::Info(line);
    NqToolKit::ScreenWriter::Write(line);
}

void Advertisements::HandleBannerCallLoad(AdEventData& data) { Raise(OnBannerCallLoad, data); }
void Advertisements::HandleBannerRequest(AdEventData& data) { Raise(OnBannerRequest, data); }
void Advertisements::HandleBannerLoaded(AdEventData& data) {
    // The banner count goes up on load; HandleBannerShow does not count, so counting there too
    // would give two for one banner.
    CountInLevel(&NqToolKit::LevelEvent::bannerShow);
    Raise(OnBannerLoaded, data);
}
void Advertisements::HandleBannerLoadFailed(AdEventData& data) { Raise(OnBannerLoadFailed, data); }
void Advertisements::HandleBannerCallShow(AdEventData& data) { Raise(OnBannerCallShow, data); }
void Advertisements::HandleBannerShow(AdEventData& data) { Raise(OnBannerShow, data); }
void Advertisements::HandleBannerClicked(AdEventData& data) { Raise(OnBannerClicked, data); }
void Advertisements::HandleBannerOpen(AdEventData& data) { Raise(OnBannerOpen, data); }
// Raises nothing; revenue reaches listeners through OnPaid in HandlePaidEvent.
void Advertisements::HandleBannerPaid(AdEventData& /*data*/) {}

// positionShowInterstitial is read when the callback arrives, so the data carries the placement of
// the latest committed show, also for load events that come between shows.
void Advertisements::HandleInterstitialCallLoad(AdEventData& data) {
    RaiseAt(OnInterCallLoad, data, positionShowInterstitial);
}
void Advertisements::HandleInterstitialRequest(AdEventData& data) {
    RaiseAt(OnInterRequest, data, positionShowInterstitial);
}
void Advertisements::HandleInterstitialLoaded(AdEventData& data) {
    RaiseAt(OnInterLoaded, data, positionShowInterstitial);
}
void Advertisements::HandleInterstitialLoadFailed(AdEventData& data) {
    RaiseAt(OnInterLoadFailed, data, positionShowInterstitial);
}
void Advertisements::HandleInterstitialCallShow(AdEventData& data) {
    RaiseAt(OnInterCallShow, data, positionShowInterstitial);
}
void Advertisements::HandleInterstitialOpen(AdEventData& data) {
    // Counted on open, so an interstitial that fails to show is not included.
    CountInLevel(&NqToolKit::LevelEvent::interShow);
    if (NqToolKit::NqAnalytics* analytics = NqFirebase::Analytics()) analytics->CampaignAdInterView();
    RaiseAt(OnInterOpen, data, positionShowInterstitial);
    // Takes down the loading popup that WaitLoadingPopup may have put up before the show call.
    HideLoadingPopup();
}
void Advertisements::HandleInterstitialShowFailed(AdEventData& data) {
    // Stamped by hand, since BannerAgain comes before the event and Raise does not set the
    // placement.
    data.AdPlacement = positionShowInterstitial;
    BannerAgain();
    Raise(OnInterShowFailed, data);
    // AfterShowCall raises OnAdShow without waiting for the result, so a failed show must raise
    // OnAdHide as well to keep listeners balanced.
    OnAdHide.Invoke(SupportedAdTypes::Interstitial);
    HideLoadingPopup();
}
void Advertisements::HandleInterstitialClosed(AdEventData& data) {
    data.AdPlacement = positionShowInterstitial;
    BannerAgain();
    Raise(OnInterClosed, data);
    OnAdHide.Invoke(SupportedAdTypes::Interstitial);
}
void Advertisements::HandleInterstitialClicked(AdEventData& data) {
    RaiseAt(OnInterClicked, data, positionShowInterstitial);
}
void Advertisements::HandleInterstitialPaid(AdEventData& data) { data.AdPlacement = positionShowInterstitial; }

void Advertisements::HandleRewardedCallLoad(AdEventData& data) {
    RaiseAt(OnRewardedCallLoad, data, positionShowRewarded);
}
void Advertisements::HandleRewardedRequest(AdEventData& data) {
    RaiseAt(OnRewardedRequest, data, positionShowRewarded);
}
void Advertisements::HandleRewardedLoaded(AdEventData& data) {
    RaiseAt(OnRewardedLoaded, data, positionShowRewarded);
}
void Advertisements::HandleRewardedLoadFailed(AdEventData& data) {
    RaiseAt(OnRewardedLoadFailed, data, positionShowRewarded);
}
void Advertisements::HandleRewardedCallShow(AdEventData& data) {
    RaiseAt(OnRewardedCallShow, data, positionShowRewarded);
}
void Advertisements::HandleRewardedOpen(AdEventData& data) {
    RaiseAt(OnRewardedOpen, data, positionShowRewarded);
    HideLoadingPopup();
}
void Advertisements::HandleRewardShowFailed(AdEventData& data) {
    data.AdPlacement = positionShowRewarded;
    BannerAgain();
    Raise(OnRewardedShowFailed, data);
    HideLoadingPopup();
    OnAdHide.Invoke(SupportedAdTypes::Rewarded);
}
void Advertisements::HandleRewardedClicked(AdEventData& data) {
    RaiseAt(OnRewardedClicked, data, positionShowRewarded);
}
void Advertisements::HandleRewardedClosed(AdEventData& data) {
    data.AdPlacement = positionShowRewarded;
    // Counted on close, whether or not HandleRewardedRecieve ran; that handler passes on the
    // reward event and counts nothing.
    CountInLevel(&NqToolKit::LevelEvent::videoReward);
    if (NqToolKit::NqAnalytics* analytics = NqFirebase::Analytics()) analytics->CampaignAdVideoView();
    BannerAgain();
    Raise(OnRewardedClosed, data);
    OnAdHide.Invoke(SupportedAdTypes::Rewarded);
}
void Advertisements::HandleRewardedPaid(AdEventData& data) { data.AdPlacement = positionShowRewarded; }
void Advertisements::HandleRewardedRecieve(AdEventData& data) {
    RaiseAt(OnRewardedRecieve, data, positionShowRewarded);
}

void Advertisements::HandleAppOpenCallLoad(AdEventData& data) {
    RaiseAt(OnAppOpenCallLoad, data, positionShowAppOpen);
    // App-open call-load and request events also close the loading popup; their interstitial and
    // rewarded counterparts do not.
    HideLoadingPopup();
}
void Advertisements::HandleAppOpenRequest(AdEventData& data) {
    RaiseAt(OnAppOpenRequest, data, positionShowAppOpen);
    HideLoadingPopup();
}
void Advertisements::HandleAppOpenLoaded(AdEventData& data) {
    RaiseAt(OnAppOpenLoaded, data, positionShowAppOpen);
}
void Advertisements::HandleAppOpenLoadFailed(AdEventData& data) {
    RaiseAt(OnAppOpenLoadFailed, data, positionShowAppOpen);
}
void Advertisements::HandleAppOpenCallShow(AdEventData& data) {
    RaiseAt(OnAppOpenCallShow, data, positionShowAppOpen);
}
void Advertisements::HandleAppOpenOpen(AdEventData& data) {
    RaiseAt(OnAppOpenOpen, data, positionShowAppOpen);
    HideLoadingPopup();
}
void Advertisements::HandleAppOpenShowFailed(AdEventData& data) {
    data.AdPlacement = positionShowAppOpen;
    BannerAgain();
    HideLoadingPopup();
    // For app-open failures OnAdHide comes before the failure event, the reverse of the
    // interstitial and rewarded handlers.
    OnAdHide.Invoke(SupportedAdTypes::AppOpen);
    Raise(OnAppOpenShowFailed, data);
}
void Advertisements::HandleAppOpenClicked(AdEventData& data) {
    RaiseAt(OnAppOpenClicked, data, positionShowAppOpen);
}
void Advertisements::HandleAppOpenClosed(AdEventData& data) {
    data.AdPlacement = positionShowAppOpen;
    // aoaShow goes up on close, so an app-open ad that fails to show is not counted.
    CountInLevel(&NqToolKit::LevelEvent::aoaShow);
    BannerAgain();
    Raise(OnAppOpenClosed, data);
    OnAdHide.Invoke(SupportedAdTypes::AppOpen);
}
void Advertisements::HandleAppOpenPaid(AdEventData& data) { data.AdPlacement = positionShowAppOpen; }

void Advertisements::HandleNativeCallLoad(AdEventData& data) {
    RaiseAt(OnNativeCallLoad, data, positionShowNativeAd);
}
void Advertisements::HandleNativeRequest(AdEventData& data) {
    RaiseAt(OnNativenRequest, data, positionShowNativeAd);
}
void Advertisements::HandleNativeLoaded(AdEventData& data) {
    RaiseAt(OnNativeLoaded, data, positionShowNativeAd);
}
void Advertisements::HandleNativeOpen(AdEventData& data) {
    RaiseAt(OnNativeOpen, data, positionShowNativeAd);
}
void Advertisements::HandleNativeAdLoadFailed(AdEventData& data) {
    RaiseAt(OnNativeLoadFailed, data, positionShowNativeAd);
}
void Advertisements::HandleNativeAdCallShow(AdEventData& data) {
    RaiseAt(OnNativeCallShow, data, positionShowNativeAd);
}
void Advertisements::HandleNativeClicked(AdEventData& data) {
    RaiseAt(OnNativeClicked, data, positionShowNativeAd);
}
// Takes no event data, so there is no placement to stamp; nativeShow is counted here and not in
// HandleNativeOpen.
void Advertisements::HandNativeShowing() {
    CountInLevel(&NqToolKit::LevelEvent::nativeShow);
    if (!OnNativeShowing.Empty()) OnNativeShowing.Invoke();
}

void Advertisements::HandleMrecCreate(AdEventData& data) { Raise(OnMrecCreate, data); }
void Advertisements::HandleMrecLoad(AdEventData& data) { Raise(OnMrecLoad, data); }
void Advertisements::HandleMrecLoaded(AdEventData& data) {
    // mrecShow counts loads; the opened handler adds nothing.
    CountInLevel(&NqToolKit::LevelEvent::mrecShow);
    Raise(OnMrecLoaded, data);
}
void Advertisements::HandleMrecLoadFailed(AdEventData& data) { Raise(OnMrecLoadFailed, data); }
void Advertisements::HandleMrecClicked(AdEventData& data) { Raise(OnMrecClicked, data); }
void Advertisements::HandleMrecPaid(AdEventData& data) { Raise(OnMrecPaid, data); }
void Advertisements::HandleMrecOpened(AdEventData& data) { Raise(OnMrecOpened, data); }
void Advertisements::HandleMrecClosed(AdEventData& data) { Raise(OnMrecClosed, data); }

void Advertisements::HandlePaidEvent(SupportedAdvertisers advertiser, SupportedAdTypes adType,
                                     const AdPaidData& paidData) {
    const std::string network = NameOf(advertiser);
    const std::string type = NameOf(adType);
    // Listeners run first, before the level total is raised, so one that reads revenueInLevel from
    // here sees the sum without this payment.
    OnPaid.Invoke(network, type, paidData);
    NqToolKit::NqLevelTracking* tracking = NqFirebase::LevelTracking();
    if (NqToolKit::LevelEvent* record = tracking != nullptr ? tracking->eventLevelPlay() : nullptr) {
        record->revenueInLevel += paidData.Value;
    }
    // Analytics and Adjust are checked separately, so a missing one does not stop the other from
    // getting the payment.
    if (NqToolKit::NqAnalytics* analytics = NqFirebase::Analytics()) {
        analytics->LogAdImpression(network, type, paidData.Mediation, paidData.AdUnit, paidData.Value,
                                   paidData.MicroValue, paidData.CurrencyCode);
    }
    if (NqToolKit::NqAdjust* adjust = NqFirebase::Adjust()) {
        // Mediation comes before the ad type here, and after it in LogAdImpression, so the
        // argument list of one call cannot be copied to the other.
        adjust->LogRevenue(network, paidData.Mediation, type, paidData.Value, paidData.CurrencyCode, paidData.AdUnit);
    }
}

std::string Advertisements::ConvertErrorMessage(const std::string& errorMessage) {
    if (errorMessage.empty()) return "Value of ErrorMessage is null";
    const std::u32string characters = engine::Utf8::Decode(errorMessage);
    std::u32string kept;
    // Length is counted in UTF-16 units, in which a code point above 0xFFFF takes two. With a
    // limit of 5, four plain letters and an emoji make 6, so the letters alone are returned.
    std::size_t units = 0;
    for (const char32_t character : characters) {
        const std::size_t width = character > 0xFFFF ? 2 : 1;
        // A character that would be cut in half is left out whole.
        if (units + width > ERROR_MESSAGE_UNITS) return engine::Utf8::Encode(kept);
        units += width;
        kept.push_back(character);
    }
    // The whole text fits, so the original bytes are returned and not a re-encoded copy.
    return errorMessage;
}
