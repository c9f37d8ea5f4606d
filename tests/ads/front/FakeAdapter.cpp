/*
 * Stands in for an ad network: it writes the front's operations into calls as text, answers
 * availability queries from flags the test sets, and reports ad steps to the Advertisements
 * singleton. A show clears its ready flag, keeps the front's callback in a field and reports
 * "call_show" before it returns. Nothing more happens until the test plays the network's part
 * through calls such as Open, Close, EarnReward or Pay. Those build a record with Make and pass it
 * to Report, which picks the front's handler. Stored callbacks are taken out of their field before
 * they run, so one show yields at most one callback run from here.
 */
#include "tests/ads/front/FakeAdapter.h"

#include <algorithm>
#include <utility>

#include "ads/front/Advertisements.h"

namespace vestique_test {

void FakeAdapter::InitializeAds(UserConsent consent, UserConsent ccpaConsent,
                                const std::vector<NqToolKit::PlatformSettings>& /*platformSettings*/) {
    Note("InitializeAds");
    // Replaces the pair rather than appending, so after a repeated start it holds the latest
    // call's values: consent first, CCPA second. UpdateConsent leaves it alone and is seen only in
    // calls.
    initConsent = {consent, ccpaConsent};
}

void FakeAdapter::NativeAdRegisterGameObject(engine::GameObject& obj) { Note("Register:" + obj.Name()); }

void FakeAdapter::NativeAdRegisterGameObject(NativeAdComponentType type, engine::GameObject& obj) {
    Note("Register:" + NqToolKit::NameOf(type) + ":" + obj.Name());
}

std::optional<NativeAdData> FakeAdapter::GetNativeAdData() {
    if (!nativeReady) return std::nullopt;
    NativeAdData data;
    data.HeadlineText = NqToolKit::NameOf(network) + " headline";
    return data;
}

bool FakeAdapter::IsAppOpenAvailable() {
    // Counted apart from calls, so availability polling does not disturb the recorded order of
    // operations.
    ++appOpenChecks;
    return appOpenReady;
}

void FakeAdapter::ShowAppOpenAd() {
    Note("ShowAppOpenAd");
    // Cleared before the report, so a handler that asks for availability during "call_show"
    // already finds the ad used up.
    appOpenReady = false;
    AdEventData data = Make("call_show");
    Report(SupportedAdTypes::AppOpen, "call_show", data);
}

void FakeAdapter::ShowAppOpenAd(Action onClosed) {
    // Stored before the show because the report inside it runs the front's handlers at once. The
    // field is shared with interstitials, so a later show with a callback replaces one still
    // waiting.
    closeAction = std::move(onClosed);
    ShowAppOpenAd();
}

void FakeAdapter::ShowRewardVideo(BoolAction onComplete) {
    Note("ShowRewardVideo");
    rewardedReady = false;
    // Held until EarnReward passes it true; Close does not run it. A test that wants an unearned
    // video calls this field itself with false.
    rewardAction = std::move(onComplete);
    AdEventData data = Make("call_show");
    Report(SupportedAdTypes::Rewarded, "call_show", data);
}

void FakeAdapter::ShowRewardVideo(BoolAction onComplete, const std::string& placement) {
    // The placement is kept here and not added to the noted call, so Count("ShowRewardVideo")
    // covers both overloads.
    lastPlacement = placement;
    ShowRewardVideo(std::move(onComplete));
}

void FakeAdapter::ShowInterstitial(Action onClosed) {
    Note("ShowInterstitial");
    interstitialReady = false;
    closeAction = std::move(onClosed);
    AdEventData data = Make("call_show");
    Report(SupportedAdTypes::Interstitial, "call_show", data);
}

void FakeAdapter::ShowInterstitial(Action onClosed, const std::string& placement) {
    lastPlacement = placement;
    ShowInterstitial(std::move(onClosed));
}

void FakeAdapter::ShowInterstitial(TextAction onClosed) {
    textCloseAction = std::move(onClosed);
    // The typed empty Action selects the overload without text and also clears closeAction, so the
    // close runs the text callback alone.
    ShowInterstitial(Action{});
}

void FakeAdapter::ShowBanner(BoolAction displayResult) {
    Note("ShowBanner");
    bannerUsed = true;
    // Asks whether an answer is set, not whether it is true: a scripted false is also delivered at
    // once. With nullopt the callback waits for AnswerBanner.
    if (bannerAnswer) {
        if (displayResult) displayResult(*bannerAnswer);
        return;
    }
    bannerResult = std::move(displayResult);
}

void FakeAdapter::UpdateConsent(UserConsent consent, UserConsent ccpaConsent) {
    // Both values go into one entry, for example "UpdateConsent:Deny:Unset", so a test can match
    // the whole change with one Count.
    Note("UpdateConsent:" + NqToolKit::NameOf(consent) + ":" + NqToolKit::NameOf(ccpaConsent));
}

void FakeAdapter::ShowBuiltInConsentWindow(Action consentPopupClosed) {
    Note("ShowBuiltInConsentWindow");
    consentClosed = std::move(consentPopupClosed);
}

void FakeAdapter::Open(SupportedAdTypes adType) {
    AdEventData data = Make("open");
    Report(adType, "open", data);
}

void FakeAdapter::Close(SupportedAdTypes adType) {
    AdEventData data = Make("closed");
    Report(adType, "closed", data);
    // Runs after the report, so the front has handled "closed" before the next ad becomes ready
    // and before its own callback is called.
    RunClose(adType);
}

void FakeAdapter::FailShow(SupportedAdTypes adType, const std::string& error) {
    AdEventData data = Make("show_failed");
    // The text passes through the front's own converter, so the record carries the same form of
    // error the front works with. A failed show neither runs the close callback nor makes the ad
    // ready again.
    data.AdErrorMessage = Advertisements::ConvertErrorMessage(error);
    Report(adType, "show_failed", data);
}

void FakeAdapter::EarnReward() {
    AdEventData data = Make("receive");
    Report(SupportedAdTypes::Rewarded, "receive", data);
    // The exchange empties the field first, so a callback that starts another video can store a
    // new one without losing it. A second EarnReward still reports "receive" but finds no callback
    // to run.
    if (BoolAction action = std::exchange(rewardAction, nullptr)) action(true);
}

void FakeAdapter::Pay(SupportedAdTypes adType, double value) {
    AdPaidData paid;
    paid.Value = value;
    paid.DefaultValue = value;
    // Millionths of the currency unit: 0.0015 gives 1500.
    paid.MicroValue = value * 1000000;
    paid.CurrencyCode = "USD";
    paid.AdUnit = "unit-" + NqToolKit::NameOf(adType);
    paid.Mediation = "fake-source";
    // This call bypasses Report, so a payment adds at most one entry to reported, the "paid"
    // record below.
    Advertisements::Instance().HandlePaidEvent(network, adType, paid);
    AdEventData data = Make("paid");
    data.AdPaidValue = value;
    Report(adType, "paid", data);
}

void FakeAdapter::AnswerBanner(bool shown) {
    if (BoolAction result = std::exchange(bannerResult, nullptr)) result(shown);
}

void FakeAdapter::CloseConsentForm() {
    if (Action closed = std::exchange(consentClosed, nullptr)) closed();
}

int FakeAdapter::Count(const std::string& call) const {
    // Compares whole entries: "Register" does not match "Register:Banner".
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

AdEventData FakeAdapter::Make(const std::string& action) const {
    AdEventData data;
    data.AdPlatForm = NqToolKit::NameOf(network);
    data.AdSource = "fake-source";
    data.AdAction = action;
    return data;
}

void FakeAdapter::RunClose(SupportedAdTypes adType) {
    // Rewarded ads leave before the close callbacks, which belong to interstitial and app open
    // shows.
    if (adType == SupportedAdTypes::Rewarded) {
        if (reloadsAfterClose) rewardedReady = true;
        return;
    }
    // Readiness returns before the callbacks run, so a callback that shows another ad at once
    // finds one available.
    if (adType == SupportedAdTypes::Interstitial && reloadsAfterClose) interstitialReady = true;
    if (adType == SupportedAdTypes::AppOpen && reloadsAfterClose) appOpenReady = true;
    if (TextAction text = std::exchange(textCloseAction, nullptr)) text(NqToolKit::NameOf(network));
    if (Action action = std::exchange(closeAction, nullptr)) action();
}

void FakeAdapter::Report(SupportedAdTypes adType, const std::string& action, AdEventData& data) {
    using Handler = void (Advertisements::*)(AdEventData&);
    struct Row {
        SupportedAdTypes type;
        const char* action;
        Handler handler;
    };
    // Pairs missing from this table, such as a banner's "open", reach no handler and are not added
    // to reported.
    static const Row kRows[] = {
        {SupportedAdTypes::Interstitial, "call_show", &Advertisements::HandleInterstitialCallShow},
        {SupportedAdTypes::Interstitial, "open", &Advertisements::HandleInterstitialOpen},
        {SupportedAdTypes::Interstitial, "closed", &Advertisements::HandleInterstitialClosed},
        {SupportedAdTypes::Interstitial, "show_failed", &Advertisements::HandleInterstitialShowFailed},
        {SupportedAdTypes::Interstitial, "paid", &Advertisements::HandleInterstitialPaid},
        {SupportedAdTypes::Rewarded, "call_show", &Advertisements::HandleRewardedCallShow},
        {SupportedAdTypes::Rewarded, "open", &Advertisements::HandleRewardedOpen},
        {SupportedAdTypes::Rewarded, "closed", &Advertisements::HandleRewardedClosed},
        {SupportedAdTypes::Rewarded, "show_failed", &Advertisements::HandleRewardShowFailed},
        {SupportedAdTypes::Rewarded, "receive", &Advertisements::HandleRewardedRecieve},
        {SupportedAdTypes::Rewarded, "paid", &Advertisements::HandleRewardedPaid},
        {SupportedAdTypes::AppOpen, "call_show", &Advertisements::HandleAppOpenCallShow},
        {SupportedAdTypes::AppOpen, "open", &Advertisements::HandleAppOpenOpen},
        {SupportedAdTypes::AppOpen, "closed", &Advertisements::HandleAppOpenClosed},
        {SupportedAdTypes::AppOpen, "show_failed", &Advertisements::HandleAppOpenShowFailed},
        {SupportedAdTypes::AppOpen, "paid", &Advertisements::HandleAppOpenPaid},
        {SupportedAdTypes::Banner, "paid", &Advertisements::HandleBannerPaid},
    };
    for (const Row& row : kRows) {
        // The left side is a std::string, so this compares characters although the row holds a
        // plain pointer.
        if (row.type == adType && action == row.action) {
            (Advertisements::Instance().*row.handler)(data);
            // Copied after the handler has worked on the same object; an earlier copy would hold
            // only what the caller had filled in.
            reported.push_back(data);
            return;
        }
    }
}

}  // namespace vestique_test
