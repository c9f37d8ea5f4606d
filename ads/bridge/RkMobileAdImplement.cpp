#include "ads/bridge/RkMobileAdImplement.h"

#include <charconv>
#include <initializer_list>
#include <utility>

#include "ads/front/Advertisements.h"
#include "engine/log/Log.h"
#include "toolkit/analytics/NqAnalytics.h"
#include "toolkit/analytics/NqFirebase.h"

namespace {

using Kind = NqToolKit::AdsTrackingEvent;
using FrontEvent = Advertisements::AdEvent Advertisements::*;

struct Forwarding {
    Kind kind;
    std::initializer_list<FrontEvent> events;
};

// Every ad event of the front but the medium rectangle's, grouped by the ad kind analytics names it by.
const Forwarding kForwarded[] = {
    {Kind::ad_open,
     {&Advertisements::OnAppOpenCallLoad, &Advertisements::OnAppOpenRequest, &Advertisements::OnAppOpenLoaded,
      &Advertisements::OnAppOpenLoadFailed, &Advertisements::OnAppOpenCallShow, &Advertisements::OnAppOpenOpen,
      &Advertisements::OnAppOpenShowFailed, &Advertisements::OnAppOpenClicked, &Advertisements::OnAppOpenClosed,
      &Advertisements::OnAppOpenPaid}},
    {Kind::ad_banner,
     {&Advertisements::OnBannerCallLoad, &Advertisements::OnBannerRequest, &Advertisements::OnBannerLoaded,
      &Advertisements::OnBannerLoadFailed, &Advertisements::OnBannerCallShow, &Advertisements::OnBannerFailed,
      &Advertisements::OnBannerClicked, &Advertisements::OnBannerOpen, &Advertisements::OnBannerPaid,
      &Advertisements::OnBannerShow, &Advertisements::OnBannerHide}},
    {Kind::ad_inter,
     {&Advertisements::OnInterCallLoad, &Advertisements::OnInterRequest, &Advertisements::OnInterLoaded,
      &Advertisements::OnInterLoadFailed, &Advertisements::OnInterCallShow, &Advertisements::OnInterOpen,
      &Advertisements::OnInterShowFailed, &Advertisements::OnInterClicked, &Advertisements::OnInterClosed,
      &Advertisements::OnInterPaid}},
    {Kind::ad_reward,
     {&Advertisements::OnRewardedCallLoad, &Advertisements::OnRewardedRequest, &Advertisements::OnRewardedLoaded,
      &Advertisements::OnRewardedLoadFailed, &Advertisements::OnRewardedCallShow, &Advertisements::OnRewardedOpen,
      &Advertisements::OnRewardedShowFailed, &Advertisements::OnRewardedClicked, &Advertisements::OnRewardedClosed,
      &Advertisements::OnRewardedRecieve, &Advertisements::OnRewardedPaid}},
    {Kind::ad_native,
     {&Advertisements::OnNativeCallLoad, &Advertisements::OnNativenRequest, &Advertisements::OnNativeLoaded,
      &Advertisements::OnNativeLoadFailed, &Advertisements::OnNativeCallShow, &Advertisements::OnNativeOpen,
      &Advertisements::OnNativeShowFailed, &Advertisements::OnNativeClicked}},
};

// The shortest text that reads back as the value, without an exponent; the largest double fits.
std::string NumberText(double value) {
    char buffer[400];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (written.ec != std::errc{}) return "0";
    return std::string(buffer, written.ptr);
}

}  // namespace

RkMobileAdImplement::RkMobileAdImplement() {
    engine::Log::Info("======> Call Init Ads");
    InitAdEvents();
    Advertisements& front = Advertisements::Instance();
    front.Initialize();
    // The loading screen allows it again once the next scene is on its way.
    front.AllowShowAppOpenWhenAppPause(false);
    front.PositionShowAppOpen(Advertisements::LOADING_PLACEMENT);
    front.PositionShowInterstitial(Advertisements::LOADING_PLACEMENT);
    front.PositionShowNativeAd(Advertisements::LOADING_PLACEMENT);
    front.PositionShowRewarded(Advertisements::LOADING_PLACEMENT);
}

void RkMobileAdImplement::InitAdEvents() {
    Advertisements& front = Advertisements::Instance();
    for (const Forwarding& group : kForwarded) {
        const Kind kind = group.kind;
        for (const FrontEvent event : group.events) {
            (front.*event).Add([kind](AdEventData& data) { AdEvent(kind, data); });
        }
    }
    front.OnPaid.Add(&RkMobileAdImplement::HandlePaidImpress);
}

void RkMobileAdImplement::AdEvent(Kind adKind, const AdEventData& data) {
    if (NqToolKit::NqAnalytics* analytics = NqToolKit::NqFirebase::Analytics()) analytics->ADSEvent(adKind, data);
}

void RkMobileAdImplement::HandlePaidImpress(const std::string& platform, const std::string& adType,
                                            const AdPaidData& paidData) {
    engine::Log::Info("==> Paid Event " + platform + " " + adType + " " + NumberText(paidData.MicroValue));
}

void RkMobileAdImplement::ShowInterstitial(const std::string& position, std::function<void()> actionCallBack) {
    Advertisements::Instance().ShowInterstitial(position, Advertisements::Action([action = std::move(actionCallBack)] {
        if (action) action();
    }));
}

void RkMobileAdImplement::ShowRewardedVideo(const std::string& position, std::function<void()> actionCompleted) {
    Advertisements::Instance().ShowRewardedVideo(position, [action = std::move(actionCompleted)](bool earned) {
        if (earned && action) action();
    });
}

void RkMobileAdImplement::ShowBanner() { Advertisements::Instance().ShowBanner(); }

void RkMobileAdImplement::HideBanner() { Advertisements::Instance().HideBanner(); }

void RkMobileAdImplement::ShowAppOpen(const std::string& position, std::function<void()> actionCompleted) {
    Advertisements::Instance().ShowAppOpenAdWithNoConditions(position, Advertisements::Action(std::move(actionCompleted)));
}

void RkMobileAdImplement::ShowBannerCollap() { Advertisements::Instance().ShowBannerCollap(); }
