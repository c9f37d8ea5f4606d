/*
 * Wires the buttons of a sample panel to analytics calls, so that a click sends one event with
 * sample values. Start brings up the Firebase module, subscribes two log-only listeners, sets up
 * the tabs and then attaches the event buttons. Each event button goes through Wire, which fetches
 * the analytics object at click time and passes it to a small lambda. Button and panel references
 * may be empty, and an empty one is skipped, so a partly filled panel still starts.
 */
#include "toolkit/common/ModExample.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "toolkit/analytics/NqAnalytics.h"
#include "toolkit/analytics/NqFirebase.h"

namespace NqToolKit {

void ModExample::Start() {
    NqFirebase::Instance().Initialize();
    SubscribeStartUpEvents();
    InitTabs();
    InitButtonAnalyticsCommon();
}

void ModExample::OnDestroy() {
    // The module outlives the sample scene.
    NqFirebase& firebase = NqFirebase::Instance();
    // A negative id means that Start never subscribed, so there is nothing to remove. Without the
    // removal a later panel would add its listeners beside the old ones and each event would be
    // logged twice.
    if (initializedListener_ >= 0) firebase.OnFirebaseInitializedEvent.Remove(initializedListener_);
    if (fetchDoneListener_ >= 0) firebase.OnRemoteFetchDoneEvent.Remove(fetchDoneListener_);
}

void ModExample::SubscribeStartUpEvents() {
    NqFirebase& firebase = NqFirebase::Instance();
    initializedListener_ = firebase.OnFirebaseInitializedEvent.Add([](bool initialized) {
        engine::Log::Info(std::string("Init Firebase Success ") + (initialized ? "True" : "False"));
    });
    fetchDoneListener_ = firebase.OnRemoteFetchDoneEvent.Add([] { engine::Log::Info("Remote Fetch Done ==>"); });
}

void ModExample::InitTabs() {
    // The listeners hold a weak reference, so a click that arrives after the panel is gone does
    // nothing instead of using a dead pointer.
    engine::WeakRef<ModExample> self = this;
    if (engine::Button* common = BtnTabAnalyticsCommon.Get()) {
        common->AddListener([self] {
            if (ModExample* panel = self.Get()) panel->ShowTab(true);
        });
    }
    if (engine::Button* ads = BtnTabAnalyticsAds.Get()) {
        ads->AddListener([self] {
            if (ModExample* panel = self.Get()) panel->ShowTab(false);
        });
    }
    // Sets the opening state: the common panel on and the ads panel off, whatever they were
    // before.
    ShowTab(true);
}

void ModExample::ShowTab(bool common) {
    if (engine::GameObject* panel = PanelAnalyticsCommon.Get()) panel->SetActive(common);
    if (engine::GameObject* panel = PanelAnalyticsAds.Get()) panel->SetActive(!common);
}

void ModExample::InitButtonAnalyticsCommon() {
    Wire(BtnLogTutorialBegin, [](NqAnalytics& analytics) { analytics.TutorialBegin(); });
    Wire(BtnLogTutorialEnd, [](NqAnalytics& analytics) { analytics.TutorialComplete(); });
    Wire(BtnLogTutorialStep, [](NqAnalytics& analytics) { analytics.TutorialStep(2); });
    Wire(BtnLogSettingSound, [](NqAnalytics& analytics) { analytics.SettingSound(RandomFlag()); });
    Wire(BtnLogSettingMusic, [](NqAnalytics& analytics) { analytics.SettingMusic(RandomFlag()); });
    Wire(BtnLogSettingVibrate, [](NqAnalytics& analytics) { analytics.SettingVibrate(RandomFlag()); });
    Wire(BtnLogRateShow, [](NqAnalytics& analytics) { analytics.RateShow("level_10"); });
    Wire(BtnLogRateNotNow, [](NqAnalytics& analytics) { analytics.RateNotNow(); });
    Wire(BtnLogRateSubmit, [](NqAnalytics& analytics) { analytics.RateSubmit(engine::Random::Range(1, 6)); });
    Wire(BtnLogSpendVirtual, [](NqAnalytics& analytics) { analytics.SpendVirtualCurrency(100, "coin", ""); });
    Wire(BtnLogEarnVirtual, [](NqAnalytics& analytics) { analytics.EarnVirtualCurrency(50, "coin", ""); });
    Wire(BtnLogCampaignDay, [](NqAnalytics& analytics) { analytics.CampaignDay(); });
    Wire(BtnLogCampaignSession, [](NqAnalytics& analytics) { analytics.CampaignSession(); });
    Wire(BtnLogCampaignFirstOpen, [](NqAnalytics& analytics) { analytics.CampaignFirstOpen(); });
    Wire(BtnLogGeneralUserActive, [](NqAnalytics& analytics) { analytics.GeneralUserActive(); });
    // Pointers are listed rather than the references themselves, so the loop reads the panel's own
    // fields without copying them.
    for (const ButtonRef* button : {&BtnLogLevelStart, &BtnLogLevelEnd, &BtnLogCampaignLevelUp,
                                    &BtnLogCampaignMatchStart, &BtnLogCampaignAdTotalView,
                                    &BtnLogCampaignInterView, &BtnLogCampaignRewardView}) {
        WireEmpty(*button);
    }
}

// Moves the operation into the click listener, which then owns it for as long as the button keeps
// the listener.
void ModExample::Wire(const ButtonRef& button, std::function<void(NqAnalytics&)> operation) {
    engine::Button* target = button.Get();
    if (!target) return;
    target->AddListener([operation = std::move(operation)] {
        // Looked up on each click, not when wiring, so a button can be wired before analytics
        // exists; until then a click only logs a warning.
        NqAnalytics* analytics = NqFirebase::Analytics();
        if (!analytics) {
            engine::Log::Warning("[ModExample] The analytics module is not started");
            return;
        }
        operation(*analytics);
    });
}

void ModExample::WireEmpty(const ButtonRef& button) {
    if (engine::Button* target = button.Get()) target->AddListener([] {});
}

int ModExample::RandomFlag() { return engine::Random::Range(0, 2); }

}  // namespace NqToolKit
