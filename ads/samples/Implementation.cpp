/*
 * Connects the sample's buttons, the ad front and analytics. Creation subscribes the forwarding
 * and the paid listener, then starts Firebase, whose finished remote fetch in turn initializes the
 * ad front. The button handlers pass requests to the front, and a completed rewarded video comes
 * back through a callback that raises the coins and redraws the label. Destruction removes the
 * listeners that were collected on the way.
 */
#include "ads/samples/Implementation.h"

#include <utility>

#include "ads/front/Advertisements.h"
#include "engine/log/Log.h"
#include "toolkit/analytics/NqAnalytics.h"
#include "toolkit/analytics/NqFirebase.h"
#include "toolkit/remote_config/NqRemoteConfig.h"

namespace NqToolKit {

void Implementation::OnCreate() {
    Advertisements& front = Advertisements::Instance();
    // Kept so that OnDestroy can tell whether the front still exists, instead of asking for the
    // instance during teardown.
    front_ = front;
    SubscribeForwarding(front);
    // Callbacks capture this weak reference rather than the raw pointer, so a report that arrives
    // after the component is gone is dropped.
    const engine::WeakRef<Implementation> self(this);
    paidListener_ = front.OnPaid.Add([self](const std::string& platform, const std::string& adType,
                                            const AdPaidData& paidData) {
        if (Implementation* sample = self.Get()) sample->HandlePaidImpress(platform, adType, paidData);
    });
    NqFirebase& firebase = NqFirebase::Instance();
    firebase.Initialize();
    // Assigned, not added: the sample's actions take the place of earlier listeners.
    firebase.OnFirebaseInitializedEvent.Clear();
    firebase.OnFirebaseInitializedEvent.Add([](bool success) {
        engine::Log::Info(std::string("Firebase Initialized Success ") + (success ? "True" : "False"));
    });
    firebase.OnRemoteFetchDoneEvent.Clear();
    firebase.OnRemoteFetchDoneEvent.Add([] {
        const NqRemoteConfig* remote = NqFirebase::RemoteConfig();
        // Without a remote config object the logged value is 0, and the ads are initialized all
        // the same.
        const int runtime = remote ? remote->GetIntCustomConfig(RUNTIME_CONFIG_KEY) : 0;
        engine::Log::Info("==> Get Config Runtime " + std::to_string(runtime));
        Advertisements::Instance().Initialize();
    });
}

void Implementation::SubscribeForwarding(Advertisements& front) {
    // The new subscriptions are appended, never swapped in, so none is lost for the later removal.
    // After creation and two presses of the banner button the list holds three rounds, and
    // OnDestroy takes all of them down.
    AdAnalyticsForwarding::Subscriptions added = AdAnalyticsForwarding::Subscribe(front);
    forwarding_.insert(forwarding_.end(), added.begin(), added.end());
}

void Implementation::Start() { ShowCoins(); }

void Implementation::Update() {
    const Advertisements& front = Advertisements::Instance();
    // Availability is polled every frame, so a button follows its ad without any event; a
    // reference that is unset or whose button is gone is skipped.
    if (engine::Button* button = intersttialButton.Get()) button->SetInteractable(front.IsInterstitialAvailable());
    if (engine::Button* button = rewardedButton.Get()) button->SetInteractable(front.IsRewardVideoAvailable());
    if (engine::Button* button = appOpenButton.Get()) button->SetInteractable(front.IsAppOpenAvailable());
}

void Implementation::OnDestroy() {
    if (Advertisements* front = front_.Get()) {
        AdAnalyticsForwarding::Unsubscribe(*front, forwarding_);
        front->OnPaid.Remove(paidListener_);
    }
    forwarding_.clear();
}

void Implementation::ShawBanner() {
    Advertisements& front = Advertisements::Instance();
    front.ShowBanner();
    // Once more per press, as the sample always did: every later ad event reaches analytics again.
    SubscribeForwarding(front);
}

void Implementation::HideBanner() { Advertisements::Instance().HideBanner(); }

// The empty callback is written with its type because ShowInterstitial also has a form that takes
// a TextAction.
void Implementation::ShowInterstitial() { Advertisements::Instance().ShowInterstitial("", Advertisements::Action()); }

void Implementation::ShowAppOpen() { Advertisements::Instance().ShowAppOpenAd(APP_OPEN_PLACEMENT); }

void Implementation::ShowRewardedVideo() {
    Advertisements& front = Advertisements::Instance();
    // The call is reported before the video is requested, so it is on record whether or not a
    // video then appears.
    AdEventData callShow;
    callShow.AdAction = NameOf(AdsTrackingEvent::call_show);
    front.HandleRewardedCallShow(callShow);
    const engine::WeakRef<Implementation> self(this);
    front.ShowRewardedVideo(REWARDED_PLACEMENT, [self](bool completed) {
        if (Implementation* sample = self.Get()) sample->CompleteMethod(completed);
    });
}

void Implementation::CompleteMethod(bool completed) {
    // A video closed early pays nothing; three completed ones bring the coins from 0 to 300.
    if (completed) coins += REWARD_COINS;
    ShowCoins();
}

void Implementation::ShowCoins() {
    if (engine::Label* label = coinsText.Get()) label->SetText(std::to_string(coins));
}

void Implementation::HandlePaidImpress(const std::string& platform, const std::string& adType,
                                       const AdPaidData& paidData) {
    // A paid report goes out twice on purpose of the code path: once through the forwarding
    // helper, and once as an ad impression when an analytics object exists.
    AdAnalyticsForwarding::LogPaidEvent(platform, adType, paidData);
    if (NqAnalytics* analytics = NqFirebase::Analytics()) {
        analytics->LogAdImpression(platform, adType, paidData.Mediation, paidData.AdUnit, paidData.Value,
                                   paidData.MicroValue, paidData.CurrencyCode);
    }
}

}  // namespace NqToolKit
