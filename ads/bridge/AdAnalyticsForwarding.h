#pragma once

#include <string>
#include <vector>

#include "ads/front/Advertisements.h"
#include "ads/settings/AdEventData.h"
#include "ads/settings/AdPaidData.h"
#include "toolkit/analytics/AdsTrackingEvent.h"

// Passes the front's ad events on to analytics under the ad kind that names them: every banner,
// interstitial, rewarded, app-open and native event (not the medium rectangle's).
class AdAnalyticsForwarding {
public:
    struct Subscription {
        Advertisements::AdEvent Advertisements::*event;
        int listener;
    };
    using Subscriptions = std::vector<Subscription>;

    static Subscriptions Subscribe(Advertisements& front);
    static void Unsubscribe(Advertisements& front, const Subscriptions& subscriptions);
    static void AdEvent(NqToolKit::AdsTrackingEvent adKind, const AdEventData& data);

    // The "==> Paid Event" line: network, ad type and the micro value.
    static void LogPaidEvent(const std::string& platform, const std::string& adType, const AdPaidData& paidData);
    // The shortest text that reads back as the value, without an exponent.
    static std::string NumberText(double value);
};
