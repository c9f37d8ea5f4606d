/*
 * Turns a paid event of the network into a revenue record and a tracking event, and passes both to
 * the front. HandlePaid picks the unit id, source name and stored record of the ad kind, while
 * PaidRecord and the paidEvent lambda convert the amount. The stored record is refreshed before
 * the front is called.
 */
#include "ads/adapters/CustomAdmob.h"

#include "ads/front/Advertisements.h"
#include "engine/log/Log.h"

namespace NqToolKit {

AdPaidData CustomAdmob::PaidRecord(const platform::AdValue& value, const std::string& unit,
                                   const std::optional<std::string>& source) const {
    AdPaidData record;
    // DefaultValue and MicroValue both stay in micros, and Value is in whole currency units: 12500
    // micros gives 12500, 12500 and about 0.0125.
    const auto micros = static_cast<double>(value.valueMicros);
    record.DefaultValue = micros;
    // The division is done in float, which holds about seven digits, so a long amount is rounded
    // before it is widened to double.
    record.Value = static_cast<double>(static_cast<float>(value.valueMicros) / 1000000.0f);
    record.MicroValue = micros;
    record.CurrencyCode = value.currencyCode;
    record.Precision = platform::AdValue::NameOf(value.precision);
    record.AdUnit = unit;
    // An unknown source becomes an empty text here, while the tracking event gets the optional as
    // it is.
    record.Mediation = source.value_or("");
    return record;
}

void CustomAdmob::HandlePaid(SupportedAdTypes adType, const platform::AdValue& value) {
    const std::string tail = "(currency: " + value.currencyCode + ", value: " + std::to_string(value.valueMicros);
    const auto paidEvent = [&](const std::string& unit, const std::optional<std::string>& source) {
        AdEventData data = Make("paid", unit, source);
        data.AdPaidValue = static_cast<double>(static_cast<float>(value.valueMicros) / 1000000.0f);
        return data;
    };
    switch (adType) {
        case SupportedAdTypes::AppOpen: {
            Log("App open ad received a paid event. " + tail);
            appOpenPaidData = PaidRecord(value, appOpenId, adSourceNameAppOpen);
            // A missing ad or response info is logged, and the revenue still goes to the front.
            if (!appOpenAd) {
                engine::Log::Error("App Open Ad Is Null");
            } else if (!appOpenAd->GetResponseInfo()) {
                engine::Log::Error("App Open Ad Get Response Info Is Null");
            }
            // App open sends the tracking event before the revenue record; the other kinds below
            // send the record first.
            Report(&Advertisements::HandleAppOpenPaid, paidEvent(appOpenId, adSourceNameAppOpen));
            Front().HandlePaidEvent(SupportedAdvertisers::Admob, SupportedAdTypes::AppOpen, appOpenPaidData);
            return;
        }
        case SupportedAdTypes::Interstitial:
            Log("Interstitial received a paid event. " + tail);
            interstitialPaidData = PaidRecord(value, interstitialId, adSourceNameInterstitial);
            Front().HandlePaidEvent(SupportedAdvertisers::Admob, adType, interstitialPaidData);
            Report(&Advertisements::HandleInterstitialPaid, paidEvent(interstitialId, adSourceNameInterstitial));
            return;
        case SupportedAdTypes::Rewarded:
            Log("Rewarded received a paid event. " + tail);
            rewardedPaidData = PaidRecord(value, rewardedVideoId, adSourceNameRewarded);
            Front().HandlePaidEvent(SupportedAdvertisers::Admob, adType, rewardedPaidData);
            Report(&Advertisements::HandleRewardedPaid, paidEvent(rewardedVideoId, adSourceNameRewarded));
            return;
        case SupportedAdTypes::Banner:
            Log("Banner received a paid event. " + tail);
            bannerPaidData = PaidRecord(value, bannerId, adSourceNameBanner);
            Front().HandlePaidEvent(SupportedAdvertisers::Admob, adType, bannerPaidData);
            Report(&Advertisements::HandleBannerPaid, paidEvent(bannerId, adSourceNameBanner));
            return;
        // Other kinds leave no log line, record or event.
        default: return;
    }
}

}  // namespace NqToolKit
