/*
 * Drives an AppLovin adapter, directly or through the ad front, against a scripted SDK, and checks
 * the steps, callbacks and paid data that come out. A test scripts a load or show first, starts
 * the bed, clears the start-up reports, asks for a show, steps frames and closes the ad. Reports
 * gather in the bed in order, so both the Clear before a show and the indexes read after it
 * matter. The cases cover a normal close, a failed display, a show with nothing ready and a
 * caller's action that throws.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "tests/ads/adapters/AppLovinBed.h"

namespace vestique_test {
namespace {

using platform::AppLovinAdKind;
using platform::AppLovinErrorCode;
using platform::AppLovinShowScript;

// Shows stay on screen until the test closes them.
const AppLovinShowScript kHeld{.showSeconds = std::nullopt};

class CustomAppLovinShowTest : public ::testing::Test {
protected:
    // Without this standing script an ad could leave the screen while a test is still stepping
    // frames, and the checks made before the close would depend on timing. A test that needs
    // another outcome puts its own ScriptShow on top.
    void SetUp() override {
        for (const AppLovinAdKind kind : {AppLovinAdKind::AppOpen, AppLovinAdKind::Interstitial, AppLovinAdKind::Rewarded}) {
            al.Sdk().SetStandingShow(kind, kHeld);
        }
    }
    // The extra frame lets the work that follows a close run before the test reads its results.
    // Tests that use this helper therefore expect the reload to have got as far as "request", not
    // "loaded".
    void CloseAd() {
        al.Sdk().CloseShownAd();
        al.bed.engine.Step();
    }

    AppLovinBed al;
};

TEST_F(CustomAppLovinShowTest, RewardedCompletesAtTheCloseWithTheEarnedFlag) {
    struct Case {
        bool earns;
        std::vector<std::string> wantSteps;
    };
    // The two lists differ in one step: an earned reward adds "receive" before "closed". The
    // reload after the close is the same either way.
    for (const Case& c : {Case{true, {"call_show", "open", "receive", "closed", "call_load", "request"}},
                         Case{false, {"call_show", "open", "closed", "call_load", "request"}}}) {
        // Each case gets a fresh bed so that show counts and reports start from nothing. SetUp
        // scripted the fixture's bed and not this one, so the script below has to hold the ad on
        // screen itself.
        AppLovinBed local;
        local.Sdk().ScriptShow(AppLovinAdKind::Rewarded, {.showSeconds = std::nullopt, .earnsReward = c.earns});
        NqToolKit::CustomAppLovin& adapter = local.Start();
        local.Clear();
        std::vector<bool> completions;
        local.Front().ShowRewardedVideo("reward_shop", Advertisements::BoolAction([&](bool ok) { completions.push_back(ok); }));
        local.bed.engine.StepFrames(3);
        EXPECT_EQ(local.Sdk().ShowCount(AppLovinAdKind::Rewarded), 1);
        // Three frames into the show the completion must still be waiting: it runs at the close,
        // even when the reward is earned earlier.
        EXPECT_TRUE(completions.empty());
        local.Sdk().CloseShownAd();
        local.bed.engine.Step();
        EXPECT_EQ(completions, std::vector<bool>{c.earns}) << c.earns;
        EXPECT_EQ(local.Steps("Rewarded"), c.wantSteps) << c.earns;
        // The adapter lets go of the stored completion once it has run, so a later close cannot
        // run it again.
        EXPECT_FALSE(adapter.OnCompleteMethod);
        // The next video loads at once.
        local.bed.engine.StepSeconds(0.5f);
        EXPECT_TRUE(adapter.IsRewardVideoAvailable());
    }
}

TEST_F(CustomAppLovinShowTest, RewardedStepsCarryPlacementSourceAndTimes) {
    // The script has to be in place before Start, whose first load produces the ad that this test
    // shows.
    al.Sdk().ScriptLoad(AppLovinAdKind::Rewarded, {.networkName = "Vungle"});
    al.Start();
    al.Clear();
    al.Front().PositionShowRewarded("reward_shop");
    al.Adapter().ShowRewardVideo([](bool) {});
    al.bed.engine.StepSeconds(2.0f, 0.25f);
    CloseAd();
    ASSERT_GE(al.reports.size(), 4u);
    const AdEventData& callShow = al.reports[0];
    EXPECT_EQ(callShow.AdAction, "call_show");
    EXPECT_EQ(callShow.AdDistance, 0);  // no earlier show
    EXPECT_EQ(callShow.AdPlacement, "reward_shop");
    EXPECT_EQ(callShow.AdSource, "Vungle");
    // The show call comes first and the close fourth, so the size check above guards this index.
    const AdEventData& closed = al.reports[3];
    EXPECT_EQ(closed.AdAction, "closed");
    EXPECT_EQ(closed.AdUnitName, AppLovinBed::REWARD);
    // Two seconds, then the frame that closes it.
    EXPECT_NEAR(static_cast<double>(closed.AdDuration), 2000 + 1000.0 / 60, 2);
    // A show's own close does not count as an earlier show, so the distance is still 0 here. It is
    // the next call that measures from it.
    EXPECT_EQ(closed.AdDistance, 0);

    // The next show measures from that close.
    al.bed.engine.StepSeconds(1.0f, 0.25f);
    // Clearing makes the next "call_show" report number 0. It comes one second after the close,
    // hence a distance of about 1000 milliseconds.
    al.Clear();
    al.Adapter().ShowRewardVideo([](bool) {});
    EXPECT_NEAR(static_cast<double>(al.reports.at(0).AdDistance), 1000, 2);
}

TEST_F(CustomAppLovinShowTest, ARewardedDisplayFailureReloadsAndLeavesTheCompletionPending) {
    al.Sdk().ScriptShow(AppLovinAdKind::Rewarded, {.displays = false, .errorMessage = "Display broke"});
    NqToolKit::CustomAppLovin& adapter = al.Start();
    al.Clear();
    int completions = 0;
    // The adapter is called directly with a placement, which must reach the SDK unchanged.
    adapter.ShowRewardVideo([&](bool) { ++completions; }, "reward_x");
    EXPECT_EQ(al.Sdk().LastShowPlacement(AppLovinAdKind::Rewarded), "reward_x");
    // Half a second is long enough for the reload to finish, so the list runs on to "loaded".
    al.bed.engine.StepSeconds(0.5f);
    EXPECT_EQ(al.Steps("Rewarded"), (std::vector<std::string>{"call_show", "show_failed", "call_load", "request", "loaded"}));
    EXPECT_EQ(al.reports[1].AdErrorMessage, "Display broke");
    EXPECT_EQ(completions, 0);
    // A failed display neither runs nor drops the completion: the count stays 0 and the method is
    // still set.
    EXPECT_TRUE(adapter.OnCompleteMethod);
}

TEST_F(CustomAppLovinShowTest, AShowWithNothingReadyReportsTheCallOnly) {
    // With no fill there is no rewarded ad to show, while the interstitial keeps its normal load.
    // One test can then compare both outcomes.
    al.Sdk().ScriptLoad(AppLovinAdKind::Rewarded, {.fills = false});
    NqToolKit::CustomAppLovin& adapter = al.Start();
    al.Clear();
    adapter.ShowRewardVideo([](bool) {});
    adapter.ShowInterstitial(NqToolKit::ICustomAds::Action([] {}));
    al.bed.engine.StepFrames(2);
    EXPECT_EQ(al.Steps("Rewarded"), std::vector<std::string>{"call_show"});
    // With nothing ready the completion is not kept at all, unlike after a failed display, where
    // it stays set.
    EXPECT_FALSE(adapter.OnCompleteMethod);
    EXPECT_EQ(al.Sdk().ShowCount(AppLovinAdKind::Rewarded), 0);
    // The interstitial was ready: it shows.
    EXPECT_EQ(al.Sdk().ShowCount(AppLovinAdKind::Interstitial), 1);
}

TEST_F(CustomAppLovinShowTest, InterstitialReportsTheCloseBeforeTheCallersActionAndReloads) {
    al.Start();
    // The front holds interstitials back early in the game, so the clock is moved on first. Tests
    // that call the adapter directly need no such wait.
    al.bed.RunUntilGameTime(6);
    al.Clear();
    std::vector<std::string> order;
    al.Front().OnInterClosed.Add([&](AdEventData&) { order.push_back("reported"); });
    al.Front().ShowInterstitial("inter_home", Advertisements::Action([&] { order.push_back("caller"); }));
    al.bed.engine.StepFrames(3);
    al.Sdk().ClickShownAd();
    al.bed.engine.Step();
    CloseAd();
    // Listeners on the front hear of the close before the caller's action runs, so whatever that
    // action starts comes after the report.
    EXPECT_EQ(order, (std::vector<std::string>{"reported", "caller"}));
    EXPECT_EQ(al.Steps("Interstitial"),
              (std::vector<std::string>{"call_show", "open", "clicked", "closed", "call_load", "request"}));
    // Index 1 is "open": the placement given to the front has to travel with the steps that follow
    // the call.
    EXPECT_EQ(al.reports[1].AdPlacement, "inter_home");
}

TEST_F(CustomAppLovinShowTest, AnInterstitialDisplayFailureStillLetsTheCallerGoOn) {
    al.Sdk().ScriptShow(AppLovinAdKind::Interstitial, {.displays = false});
    NqToolKit::CustomAppLovin& adapter = al.Start();
    int closed = 0;
    std::vector<std::string> named;
    adapter.ShowInterstitial(NqToolKit::ICustomAds::Action([&] { ++closed; }), "p");
    al.bed.engine.Step();
    // The failed display runs the close action after one frame, so a caller waiting to move on is
    // not stuck.
    EXPECT_EQ(closed, 1);
    al.bed.engine.StepSeconds(0.5f);
    ASSERT_TRUE(adapter.IsInterstitialAvailable());
    // The form that names the network reports no call and gets "AppLovin".
    al.Clear();
    adapter.ShowInterstitial(NqToolKit::ICustomAds::TextAction([&](const std::string& n) { named.push_back(n); }));
    al.bed.engine.Step();
    CloseAd();
    EXPECT_EQ(named, std::vector<std::string>{"AppLovin"});
    // Still 1 after a second ad has closed: the action used up by the failed display is not run
    // again.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(al.Steps("Interstitial").front(), "open");
}

TEST_F(CustomAppLovinShowTest, AnInterstitialThatCanNoLongerShowLetsTheCallerGoOnAtOnce) {
    NqToolKit::CustomAppLovin& adapter = al.Start();
    int first = 0;
    adapter.ShowInterstitial(NqToolKit::ICustomAds::Action([&] { ++first; }));
    al.bed.engine.Step();
    ASSERT_FALSE(adapter.IsInterstitialAvailable()) << "the one ready ad is on screen";

    int closed = 0;
    std::vector<std::string> named;
    // Both forms of the call are tried while the first ad covers the screen. Each calls back
    // before returning, with no frame stepped, and the form that passes a name gets "Unknown".
    adapter.ShowInterstitial(NqToolKit::ICustomAds::Action([&] { ++closed; }), "p");
    adapter.ShowInterstitial(NqToolKit::ICustomAds::TextAction([&](const std::string& n) { named.push_back(n); }));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(named, std::vector<std::string>{"Unknown"});
    CloseAd();
    // The close belongs to the action given with the ad on screen. The two refused calls must not
    // have replaced it.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(closed, 1) << "once, not again at the close of the ad on screen";
    EXPECT_EQ(named.size(), 1u);
}

TEST_F(CustomAppLovinShowTest, AThrowingCloseActionStillReportsReloadsAndTheNextInterstitialShows) {
    NqToolKit::CustomAppLovin& adapter = al.Start();
    al.Clear();
    adapter.ShowInterstitial(NqToolKit::ICustomAds::Action([] { throw std::runtime_error("caller broke"); }));
    al.bed.engine.Step();
    CloseAd();
    // The exception must not cut the close short: the report and the reload request still follow,
    // and the error text ends up in the log.
    EXPECT_EQ(al.Steps("Interstitial"), (std::vector<std::string>{"call_show", "open", "closed", "call_load", "request"}));
    EXPECT_TRUE(engine::Log::Contains("caller broke"));
    al.bed.engine.StepSeconds(0.5f);
    ASSERT_TRUE(adapter.IsInterstitialAvailable());
    // A second show with a harmless action proves that the throw left no state behind that blocks
    // later closes.
    int closed = 0;
    adapter.ShowInterstitial(NqToolKit::ICustomAds::Action([&] { ++closed; }));
    al.bed.engine.Step();
    CloseAd();
    EXPECT_EQ(closed, 1);
}

TEST_F(CustomAppLovinShowTest, AppOpenActionAskedWhileNothingIsReadyRunsAtTheNextClose) {
    // The missing fill applies to the load made at Start. The explicit LoadAppOpenAd further down
    // fills as usual.
    al.Sdk().ScriptLoad(AppLovinAdKind::AppOpen, {.fills = false});
    NqToolKit::CustomAppLovin& adapter = al.Start();
    int closed = 0;
    adapter.ShowAppOpenAd([&] { ++closed; });
    EXPECT_EQ(al.Sdk().ShowCount(AppLovinAdKind::AppOpen), 0);
    adapter.LoadAppOpenAd();
    al.bed.engine.StepSeconds(0.5f);
    ASSERT_TRUE(adapter.IsAppOpenAvailable());
    al.Clear();
    // This show brings no action of its own, so the one kept from the refused call runs when it
    // closes.
    adapter.ShowAppOpenAd();
    al.bed.engine.Step();
    EXPECT_EQ(closed, 0);
    CloseAd();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(al.Steps("AppOpen"), (std::vector<std::string>{"call_show", "open", "closed", "call_load", "request"}));
}

TEST_F(CustomAppLovinShowTest, PaidEventsReachTheFrontInCurrencyUnits) {
    al.Sdk().ScriptLoad(AppLovinAdKind::Rewarded, {.networkName = "Unity", .revenue = 0.0025, .revenuePrecision = "estimated"});
    // The debug log is switched on for the revenue line checked at the end.
    al.Start({{"debugLog", true}});
    struct Paid {
        std::string network, type;
        AdPaidData data;
    };
    std::vector<Paid> paid;
    al.Front().OnPaid.Add([&](const std::string& n, const std::string& t, const AdPaidData& d) { paid.push_back({n, t, d}); });
    al.Adapter().ShowRewardVideo([](bool) {}, "reward_p");
    // One frame on screen is enough for the paid event; the ad is not closed here.
    al.bed.engine.Step();
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].network, "AppLovin");
    EXPECT_EQ(paid[0].type, "Rewarded");
    EXPECT_EQ(paid[0].data.Value, 0.0025);
    EXPECT_EQ(paid[0].data.DefaultValue, 0.0025);
    // Micro units are the value times one million: 0.0025 gives 2500.
    EXPECT_EQ(paid[0].data.MicroValue, 2500);
    EXPECT_EQ(paid[0].data.CurrencyCode, "USD");
    EXPECT_EQ(paid[0].data.Precision, "estimated");
    EXPECT_EQ(paid[0].data.AdUnit, AppLovinBed::REWARD);
    EXPECT_EQ(paid[0].data.Mediation, "Unity");
    EXPECT_TRUE(engine::Log::Contains(std::string("MobieAdsScripts (CustomAppLovin) revenue 0.0025 countryCode US "
                                                  "networkName Unity adUnitIdentifier ") +
                                      AppLovinBed::REWARD + " placement reward_p"));
}

}  // namespace
}  // namespace vestique_test
