/*
 * Connects the front's ad events to analytics through a table of member pointers, so a group of
 * events shares one ad kind without a handler apiece. Subscribe walks the table, adds a listener
 * to each event and returns the event and id pairs that Unsubscribe needs to undo it. A raised
 * event reaches AdEvent through its listener, with the kind of its group. LogPaidEvent stands
 * apart from that path and writes a log line.
 */
#include "ads/bridge/AdAnalyticsForwarding.h"

#include <charconv>
#include <initializer_list>

#include "engine/log/Log.h"
#include "toolkit/analytics/NqAnalytics.h"
#include "toolkit/analytics/NqFirebase.h"

namespace {

using Kind = NqToolKit::AdsTrackingEvent;
using FrontEvent = Advertisements::AdEvent Advertisements::*;

// The events are pointers to members, not to objects, so one table fits whichever front Subscribe
// is given.
struct Forwarding {
    Kind kind;
    std::initializer_list<FrontEvent> events;
};

// An event left out of these lists is not forwarded, and one listed twice would be sent twice.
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

}  // namespace

AdAnalyticsForwarding::Subscriptions AdAnalyticsForwarding::Subscribe(Advertisements& front) {
    Subscriptions subscriptions;
    for (const Forwarding& group : kForwarded) {
        const Kind kind = group.kind;
        for (const FrontEvent event : group.events) {
            // The kind is captured by value because the listener outlives this loop. OnInterPaid,
            // for example, ends up as AdEvent(ad_inter, data).
            const int id = (front.*event).Add([kind](AdEventData& data) { AdEvent(kind, data); });
            subscriptions.push_back({event, id});
        }
    }
    return subscriptions;
}

// Needs the front the list came from, because the ids were handed out by that front's own events.
void AdAnalyticsForwarding::Unsubscribe(Advertisements& front, const Subscriptions& subscriptions) {
    for (const Subscription& subscription : subscriptions) (front.*subscription.event).Remove(subscription.listener);
}

void AdAnalyticsForwarding::AdEvent(Kind adKind, const AdEventData& data) {
    // Analytics is looked up for each event, so it may come up after Subscribe; events raised
    // before that are dropped, not queued.
    if (NqToolKit::NqAnalytics* analytics = NqToolKit::NqFirebase::Analytics()) analytics->ADSEvent(adKind, data);
}

void AdAnalyticsForwarding::LogPaidEvent(const std::string& platform, const std::string& adType,
                                         const AdPaidData& paidData) {
    engine::Log::Info("==> Paid Event " + platform + " " + adType + " " + NumberText(paidData.MicroValue));
}

std::string AdAnalyticsForwarding::NumberText(double value) {
    // The largest double fits.
    char buffer[400];
    // Fixed notation keeps large values free of an exponent: 1e21 gives 1 followed by 21 zeros,
    // and 0.5 gives 0.5.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (written.ec != std::errc{}) return "0";
    return std::string(buffer, written.ptr);
}
