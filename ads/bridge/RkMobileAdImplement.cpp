/*
 * Starts the ad front and turns the game's plain callbacks into the ones the front takes. The
 * constructor hooks up the listeners, initializes the front and then sets its starting placements;
 * later calls go straight to Advertisements::Instance(), so the bridge holds no ad state of its
 * own.
 */
#include "ads/bridge/RkMobileAdImplement.h"

#include <utility>

#include "ads/bridge/AdAnalyticsForwarding.h"
#include "ads/front/Advertisements.h"
#include "engine/log/Log.h"

RkMobileAdImplement::RkMobileAdImplement() {
    engine::Log::Info("======> Call Init Ads");
    // Listeners go in before Initialize, so events raised during start-up are forwarded too.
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
    AdAnalyticsForwarding::Subscribe(front);
    // OnPaid is separate from the paid events of the ad types, which Subscribe has already
    // covered; this listener adds the log line.
    front.OnPaid.Add(&RkMobileAdImplement::HandlePaidImpress);
}

void RkMobileAdImplement::HandlePaidImpress(const std::string& platform, const std::string& adType,
                                            const AdPaidData& paidData) {
    AdAnalyticsForwarding::LogPaidEvent(platform, adType, paidData);
}

void RkMobileAdImplement::ShowInterstitial(const std::string& position, std::function<void()> actionCallBack) {
    Advertisements::Instance().ShowInterstitial(position, Advertisements::Action([action = std::move(actionCallBack)] {
        // The check lets a screen pass an empty action; calling an empty std::function would
        // throw.
        if (action) action();
    }));
}

void RkMobileAdImplement::ShowRewardedVideo(const std::string& position, std::function<void()> actionCompleted) {
    Advertisements::Instance().ShowRewardedVideo(position, [action = std::move(actionCompleted)](bool earned) {
        // A video that ends with earned false runs nothing, so a screen gets no signal from here
        // that it closed.
        if (earned && action) action();
    });
}

void RkMobileAdImplement::ShowBanner() { Advertisements::Instance().ShowBanner(); }

void RkMobileAdImplement::HideBanner() { Advertisements::Instance().HideBanner(); }

void RkMobileAdImplement::ShowAppOpen(const std::string& position, std::function<void()> actionCompleted) {
    Advertisements::Instance().ShowAppOpenAdWithNoConditions(position, Advertisements::Action(std::move(actionCompleted)));
}

void RkMobileAdImplement::ShowBannerCollap() { Advertisements::Instance().ShowBannerCollap(); }
