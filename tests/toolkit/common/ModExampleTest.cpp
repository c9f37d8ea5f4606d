/*
 * Drives the example panel with simulated taps and checks the analytics events that its buttons
 * send. The fixture plants a returning player, creates the panel, which starts the analytics
 * module, steps the engine until the remote fetch is done and then empties the event log. From
 * there a test taps a button, the tap is delivered in the next engine step, and Sent reads what
 * reached the simulated Firebase service. Tests that need the events of one tap or one round clear
 * the log before it.
 */
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/device/Screen.h"
#include "engine/log/Log.h"
#include "engine/math/Rect.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "platform/events/EventLog.h"
#include "platform/firebase/SimulatedFirebaseAnalytics.h"
#include "tests/toolkit/support/ToolkitStart.h"
#include "toolkit/analytics/NqFirebase.h"
#include "toolkit/analytics/UserActiveData.h"
#include "toolkit/common/ModExample.h"
#include "toolkit/common/ModExampleLayout.h"

namespace NqToolKit {
namespace {

using Records = std::vector<platform::EventRecord>;

// Brings the panel to a settled state before each test: the start-up events are already sent and
// cleared, so whatever Sent returns comes from the test's own taps.
class ModExampleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(1080, 1920);
        engine::Random::Seed(5);
        // A returning player on a later day: the day and session milestones are due.
        UserActiveData activity;
        // The start raises these to session 3 and day 2, the numbers in the campaign_session_3 and
        // campaign_day_2 events expected below.
        activity.UserActiveSession = 2;
        activity.UserActiveDay = 1;
        activity.LastActiveDateTime = UserActiveData::Today() - std::chrono::days{1};
        engine::PlayerPrefs::SetString(NqFirebase::USER_ACTIVE_KEY, activity.ToJson());
        // Added before the panel exists, because creating the panel starts the module whose fetch
        // raises this event.
        NqFirebase::Instance().OnRemoteFetchDoneEvent.Add([this] { fetchDone = true; });
        events = &start.engine.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
        panel = &ModExampleLayout::Create(start.engine);
        // The limit of 900 frames turns a fetch that never finishes into a failed check of
        // fetchDone instead of an endless loop.
        for (int frame = 0; frame < 900 && !fetchDone; ++frame) start.engine.Step();
        // Clears only the event log. The engine log keeps its start-up lines, which the first test
        // looks for.
        platform::EventLog::Clear();
    }

    // A tap on the button's middle, as a finger would, delivered within the next frame.
    void Tap(const ModExample::ButtonRef& button) {
        // A failed ASSERT leaves Tap but not the calling test, which goes on without the tap.
        ASSERT_TRUE(button);
        const auto& rect = dynamic_cast<const engine::RectTransform&>(button->GetTransform());
        const engine::Rect world = rect.WorldRect();
        const float x = world.x + world.width / 2;
        const float y = world.y + world.height / 2;
        // The rectangle's y grows upwards from the bottom of the screen, while a tap is given from
        // the top. On the 1920 high screen a button centred at y 1500 is tapped at 420.
        events->Tap(x, static_cast<float>(engine::Screen::Height()) - y);
        start.engine.Step();
    }
    // Keeps to the simulated Firebase service, so records of any other service in the log do not
    // disturb the counts.
    static Records Sent() { return platform::EventLog::RecordsOf(platform::SimulatedFirebaseAnalytics::EVENT_SERVICE); }

    vestique_test::ToolkitStart start;
    bool fetchDone = false;
    engine::EventSystem* events = nullptr;
    ModExample* panel = nullptr;
};

TEST_F(ModExampleTest, ThePanelStartsTheAnalyticsModuleAndLogsItsStartUpEvents) {
    EXPECT_TRUE(fetchDone);
    EXPECT_NE(NqFirebase::Analytics(), nullptr);
    EXPECT_TRUE(engine::Log::Contains("Init Firebase Success True"));
    EXPECT_TRUE(engine::Log::Contains("Remote Fetch Done ==>"));
}

TEST_F(ModExampleTest, EachEventButtonSendsItsOperationsEventWithTheFixedValues) {
    // The button is a pointer to member, so the table names buttons without a panel; panel->*
    // picks the real one when the case runs.
    struct Case {
        ModExample::ButtonRef ModExample::*button;
        const char* event;
        const char* parameters;  // the JSON sent, or empty to leave it unchecked
    };
    const Case cases[] = {
        {&ModExample::BtnLogTutorialBegin, "tutorial_begin", "{}"},
        {&ModExample::BtnLogTutorialEnd, "tutorial_complete", "{}"},
        {&ModExample::BtnLogTutorialStep, "tutorial_step_2", "{}"},
        {&ModExample::BtnLogRateShow, "rate_show", R"({"rate_position":"level_10"})"},
        {&ModExample::BtnLogRateNotNow, "rate_notnow", "{}"},
        {&ModExample::BtnLogSpendVirtual, "spend_virtual_currency", ""},
        {&ModExample::BtnLogEarnVirtual, "earn_virtual_currency", ""},
        {&ModExample::BtnLogCampaignDay, "campaign_day_2", "{}"},
        {&ModExample::BtnLogCampaignSession, "campaign_session_3", "{}"},
        {&ModExample::BtnLogCampaignFirstOpen, "campaign_first_open", "{}"},
        {&ModExample::BtnLogGeneralUserActive, "general_user_active", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        platform::EventLog::Clear();
        Tap(panel->*c.button);
        const Records sent = Sent();
        // Stops before sent[0] is read when nothing was sent, and also catches a tap that sends
        // its event twice.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].name, c.event);
        // An empty string marks a case whose parameters are not compared here; "{}" instead
        // demands an event without parameters.
        if (*c.parameters) {
            EXPECT_EQ(sent[0].parameters.dump(), c.parameters);
        }
    }
}

TEST_F(ModExampleTest, CurrencyButtonsSendTheirAmountsInCoins) {
    Tap(panel->BtnLogSpendVirtual);
    Tap(panel->BtnLogEarnVirtual);
    const Records sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    // The records are in the order of the taps, spending first. The fallback -1 matches neither
    // amount, so an absent value fails too.
    EXPECT_EQ(sent[0].parameters.value("value", -1), 100);
    EXPECT_EQ(sent[0].parameters.value("virtual_currency_name", ""), "coin");
    EXPECT_EQ(sent[1].parameters.value("value", -1), 50);
    EXPECT_EQ(sent[1].parameters.value("virtual_currency_name", ""), "coin");
}

TEST_F(ModExampleTest, SettingAndRatingButtonsSendRandomValuesInTheirRanges) {
    std::vector<int> flags, stars;
    // Forty rounds give 120 flags and 40 stars. If the five star values are equally likely, the
    // chance that a given one never turns up is 0.8^40, about 1 in 7500, and the fixed seed makes
    // each run draw the same values.
    for (int i = 0; i < 40; ++i) {
        platform::EventLog::Clear();
        Tap(panel->BtnLogSettingSound);
        Tap(panel->BtnLogSettingMusic);
        Tap(panel->BtnLogSettingVibrate);
        Tap(panel->BtnLogRateSubmit);
        const Records sent = Sent();
        ASSERT_EQ(sent.size(), 4u);
        EXPECT_EQ(sent[0].name, "setting_sound");
        EXPECT_EQ(sent[1].name, "setting_music");
        EXPECT_EQ(sent[2].name, "setting_vibrate");
        EXPECT_EQ(sent[3].name, "rate_submit");
        // An absent value is recorded as -1, which the range checks below reject.
        for (int k = 0; k < 3; ++k) flags.push_back(sent[k].parameters.value("value", -1));
        stars.push_back(sent[3].parameters.value("rate_star", -1));
    }
    for (int flag : flags) EXPECT_TRUE(flag == 0 || flag == 1) << flag;
    for (int star : stars) EXPECT_TRUE(star >= 1 && star <= 5) << star;
    // Both ends of each range must turn up. This catches a random call whose upper bound is left
    // out, such as one that yields stars 1 to 4.
    EXPECT_NE(std::count(flags.begin(), flags.end(), 0), 0);
    EXPECT_NE(std::count(flags.begin(), flags.end(), 1), 0);
    EXPECT_NE(std::count(stars.begin(), stars.end(), 1), 0);
    EXPECT_NE(std::count(stars.begin(), stars.end(), 5), 0);
}

TEST_F(ModExampleTest, EmptyAndUnwiredButtonsSendNothing) {
    // The log is not cleared between these taps, so the single check at the end covers them
    // together with the ad buttons.
    for (auto button : {&ModExample::BtnLogLevelStart, &ModExample::BtnLogLevelEnd,
                        &ModExample::BtnLogCampaignLevelUp, &ModExample::BtnLogCampaignMatchStart,
                        &ModExample::BtnLogCampaignAdTotalView, &ModExample::BtnLogCampaignInterView,
                        &ModExample::BtnLogCampaignRewardView, &ModExample::BtnFetchData,
                        &ModExample::BtnCrossFrameShow, &ModExample::BtnCrossListClick,
                        &ModExample::BtnUnlockAchievementLevel}) {
        Tap(panel->*button);
    }
    // The ad buttons are tapped with their panel showing. On a hidden panel a tap would have no
    // effect anyway, and an empty log would prove nothing about them.
    Tap(panel->BtnTabAnalyticsAds);
    Tap(panel->BtnLogAdVideoShow);
    Tap(panel->BtnLogAdInterLoadFailed);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(ModExampleTest, TheTabsSwapTheirPanelsAndTheCommonOneShowsFirst) {
    EXPECT_TRUE(panel->PanelAnalyticsCommon->ActiveSelf());
    EXPECT_FALSE(panel->PanelAnalyticsAds->ActiveSelf());
    Tap(panel->BtnTabAnalyticsAds);
    EXPECT_FALSE(panel->PanelAnalyticsCommon->ActiveSelf());
    EXPECT_TRUE(panel->PanelAnalyticsAds->ActiveSelf());
    // Tap works out the position from the rectangle even when the button is hidden, so the touch
    // really lands on that spot and must be ignored by the button.
    Tap(panel->BtnLogTutorialBegin);
    EXPECT_TRUE(Sent().empty()) << "a hidden panel's button takes no tap";
    Tap(panel->BtnTabAnalyticsCommon);
    EXPECT_TRUE(panel->PanelAnalyticsCommon->ActiveSelf());
    EXPECT_FALSE(panel->PanelAnalyticsAds->ActiveSelf());
}

}  // namespace
}  // namespace NqToolKit
