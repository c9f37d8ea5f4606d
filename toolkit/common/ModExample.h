/*
 * Declares a panel component whose public fields are filled from outside and read once, in Start,
 * to attach the click listeners. The private helpers split that start-up into event subscription,
 * tabs and buttons, and OnDestroy undoes only the subscriptions, since those live in a module that
 * outlasts the panel.
 */
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"

namespace NqToolKit {

// A forward declaration is enough here, because the type appears only as a reference in a function
// signature.
class NqAnalytics;

// The toolkit's sample panel: starts the analytics module and fires each analytics event by hand,
// with fixed values, for a check in the analytics console.
class ModExample : public engine::Component {
public:
    using ButtonRef = engine::WeakRef<engine::Button>;

    // These references must be set before Start runs: a button assigned later gets no listener,
    // and no error reports it.
    ButtonRef BtnTabAnalyticsCommon;
    ButtonRef BtnTabAnalyticsAds;
    engine::WeakRef<engine::GameObject> PanelAnalyticsCommon;
    engine::WeakRef<engine::GameObject> PanelAnalyticsAds;

    ButtonRef BtnLogTutorialBegin;
    ButtonRef BtnLogTutorialEnd;
    ButtonRef BtnLogTutorialStep;
    ButtonRef BtnLogSettingSound;
    ButtonRef BtnLogSettingMusic;
    ButtonRef BtnLogSettingVibrate;
    ButtonRef BtnLogRateShow;
    ButtonRef BtnLogRateNotNow;
    ButtonRef BtnLogRateSubmit;
    ButtonRef BtnLogSpendVirtual;
    ButtonRef BtnLogEarnVirtual;
    ButtonRef BtnLogCampaignDay;
    ButtonRef BtnLogCampaignSession;
    ButtonRef BtnLogCampaignFirstOpen;
    ButtonRef BtnLogGeneralUserActive;
    ButtonRef BtnLogLevelStart;
    ButtonRef BtnLogLevelEnd;
    ButtonRef BtnLogCampaignLevelUp;
    ButtonRef BtnLogCampaignMatchStart;
    ButtonRef BtnLogCampaignAdTotalView;
    ButtonRef BtnLogCampaignInterView;
    ButtonRef BtnLogCampaignRewardView;

    // Carried by the panel and never wired.
    ButtonRef BtnFetchData;
    ButtonRef BtnLogAdVideoLoadSuccess;
    ButtonRef BtnLogAdVideoShow;
    ButtonRef BtnLogAdInterLoadSuccess;
    ButtonRef BtnLogAdInterShow;
    ButtonRef BtnLogAdBannerShow;
    ButtonRef BtnLogAdAppOpenShow;
    ButtonRef BtnLogAdVideoLoadFailed;
    ButtonRef BtnLogAdInterLoadFailed;
    ButtonRef BtnCrossFrameShow;
    ButtonRef BtnCrossListShow;
    ButtonRef BtnCrossFrameClick;
    ButtonRef BtnCrossListClick;
    ButtonRef BtnUnlockAchievementLevel;

    void Start() override;
    void OnDestroy() override;

    void InitButtonAnalyticsAds() {}

private:
    void SubscribeStartUpEvents();
    void InitTabs();
    void ShowTab(bool common);
    void InitButtonAnalyticsCommon();
    // Static because the listener needs nothing from the panel, so it captures no pointer that
    // could go stale.
    static void Wire(const ButtonRef& button, std::function<void(NqAnalytics&)> operation);
    static void WireEmpty(const ButtonRef& button);
    static int RandomFlag();

    // Ids returned by the two event subscriptions; -1 stands for not subscribed, and OnDestroy
    // removes only ids of zero or more.
    int initializedListener_ = -1;
    int fetchDoneListener_ = -1;
};

}  // namespace NqToolKit
