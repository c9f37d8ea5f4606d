/*
 * Drives the AdMob adapter against the simulated SDK and server that AdmobBed holds, and checks
 * what it requests, what it reports to the advertising front and which caller actions it runs. A
 * test usually scripts the server or edits the asset, calls Start, which brings the adapter up and
 * makes the start-up loads, and then moves time with Step or StepSeconds. Load scripts go in
 * before Start, or the first load would miss them. Some tests set or read the adapter's public
 * flags and counters directly, so renaming those members breaks tests here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/adapters/CustomAdmob.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/ads/adapters/AdmobBed.h"

namespace vestique_test {
namespace {

using platform::AdFormat;
using Strings = std::vector<std::string>;

// gtest builds a new fixture for each TEST_F, so scripts, settings and recorded events do not
// carry over from one test to the next. Tests that compare several setups in a loop make a local
// AdmobBed per pass for the same reason.
class CustomAdmobTest : public ::testing::Test {
protected:
    AdmobBed bed;
};

TEST_F(CustomAdmobTest, StartUpLoadsEveryKindInOrderWithTheConsentAndFamilyExtras) {
    NqToolKit::CustomAdmob& admob = bed.Start();
    const auto& requests = bed.Server().Requests();
    // An ASSERT, because the indexed reads below would run past the end of a shorter list. The
    // server keeps requests in the order they were sent, so the indexes also check the loading
    // order.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].format, AdFormat::Native);
    EXPECT_EQ(requests[1].format, AdFormat::AppOpen);
    EXPECT_EQ(requests[2].format, AdFormat::Interstitial);
    EXPECT_EQ(requests[3].format, AdFormat::Rewarded);
    EXPECT_EQ(requests[2].adUnitId, "unit-inter");
    // The extras are compared as an ordered list of pairs, so adding them in another order fails
    // the test just as a changed value does.
    const std::vector<std::pair<std::string, std::string>> extras{
        {"npa", "0"}, {"is_designed_for_families", "false"}, {"rdp", "0"}};
    EXPECT_EQ(requests[2].request.extras, extras);
    EXPECT_TRUE(requests[1].request.extras.empty()) << "the app-open request carries no extras";
    EXPECT_EQ((bed.Events("Inter")), (Strings{"Inter:call_load", "Inter:request", "Inter:loaded"}));
    EXPECT_TRUE(admob.IsInterstitialAvailable());
    EXPECT_TRUE(admob.IsRewardVideoAvailable());
    EXPECT_TRUE(admob.IsAppOpenAvailable());
    EXPECT_TRUE(admob.IsNativeAdAvailable());
    const auto& configuration = bed.Sdk().GetRequestConfiguration();
    EXPECT_EQ(configuration.maxAdContentRating, platform::RequestConfiguration::ContentRating::Unspecified);
    EXPECT_EQ(configuration.tagForChildDirectedTreatment, platform::RequestConfiguration::Tag::Unspecified);
    EXPECT_EQ(configuration.testDeviceIds, (Strings{""}));
    EXPECT_TRUE(bed.Sdk().RaisesEventsOnMainThread());
    EXPECT_EQ(bed.Record("Inter:loaded").AdSource, "Simulated Network");
    EXPECT_EQ(bed.Record("Inter:loaded").AdPlatForm, "Admob");
    EXPECT_EQ(bed.Record("Inter:loaded").AdUnitName, "unit-inter");
}

TEST_F(CustomAdmobTest, ChildDirectedRowSetsRatingTagsAndFamilyExtra) {
    nlohmann::json asset = AdmobBed::Asset();
    // The one flag drives four results: the G rating, the child-directed tag, the under-age tag
    // and the text of the family extra. It must be set before Start, since the adapter has
    // configured the SDK by the time Start returns.
    asset["advertiserSettings"][0]["platformSettings"][0]["directedForChildren"] = true;
    bed.UseAsset(asset);
    bed.Start();
    const auto& configuration = bed.Sdk().GetRequestConfiguration();
    EXPECT_EQ(configuration.maxAdContentRating, platform::RequestConfiguration::ContentRating::G);
    EXPECT_EQ(configuration.tagForChildDirectedTreatment, platform::RequestConfiguration::Tag::True);
    EXPECT_EQ(configuration.tagForUnderAgeOfConsent, platform::RequestConfiguration::Tag::True);
    EXPECT_EQ(bed.Server().LastRequest(AdFormat::Interstitial)->request.Extra("is_designed_for_families"), "true");
}

TEST_F(CustomAdmobTest, DebugLinesOnlyWithTheFrontsDebug) {
    for (const bool debug : {true, false}) {
        AdmobBed local;
        nlohmann::json asset = AdmobBed::Asset();
        asset["debugLog"] = debug;
        local.UseAsset(asset);
        // Captured log lines outlive a bed. Without this the second pass, with debug off, would
        // still find the debug lines of the first pass and fail.
        engine::Log::ClearCaptured();
        local.Start();
        EXPECT_EQ(engine::Log::Contains("Admob Start Initialization"), debug);
        EXPECT_EQ(engine::Log::Contains("Admob Interstitial ID: unit-inter"), debug);
        EXPECT_EQ(engine::Log::Contains("Admob Directed for children: False"), debug);
        EXPECT_TRUE(engine::Log::Contains("=====> Load reward 2")) << "a fixed line";
    }
}

TEST_F(CustomAdmobTest, FlagsOfOneFrameReachTheFrontInTheFixedOrder) {
    NqToolKit::CustomAdmob& admob = bed.Start();
    bed.ClearEvents();
    // Sets six flags by hand before a single Step, as if their SDK callbacks had all arrived
    // between two frames. The order of assignment does not matter: the frame handles them in the
    // adapter's own order, rewarded first, then interstitial, then banner, and close before open
    // for the rewarded video.
    admob.isBannerLoadedCallback = admob.isInterCloseCallback = admob.isInterShowCallback = true;
    admob.isRewardEarnCallback = admob.isRewardShowCallback = admob.isRewardCloseCallback = true;
    bed.Step();
    const Strings front{"Reward:closed", "Reward:open", "Reward:receive", "Inter:open", "Inter:closed",
                        "Banner:loaded"};
    Strings seen;
    for (const std::string& e : bed.events) {
        // Keeps the six reports under test and drops the rest. A close also starts the next load,
        // whose call_load and request reports would otherwise stand between them.
        if (std::find(front.begin(), front.end(), e) != front.end()) seen.push_back(e);
    }
    EXPECT_EQ(seen, front);
}

TEST_F(CustomAdmobTest, RewardEarnedWithTheCloseInOneFrameReportsCloseFirstThenCompletesTrue) {
    NqToolKit::CustomAdmob& admob = bed.Start();
    bed.ClearEvents();
    std::vector<bool> completions;
    admob.ShowRewardVideo([&completions](bool earned) { completions.push_back(earned); });
    bed.Step();  // opens, earns and closes in this frame
    // The close loads the next ad at once, before the open and the reward of the same frame are reported.
    EXPECT_EQ((bed.Events("Reward")), (Strings{"Reward:call_show", "Reward:closed", "Reward:call_load",
                                               "Reward:request", "Reward:open", "Reward:receive"}));
    // The completion hangs on the reward and not on the close. Although the close is reported
    // first, the caller gets a single true and no false before it.
    EXPECT_EQ(completions, std::vector<bool>{true});
    bed.Step();
    EXPECT_TRUE(admob.IsRewardVideoAvailable()) << "the next one loaded after the close";
}

// A viewer who leaves early causes a closed report but no call of the completion, not even with
// false. Code that waits for the completion to go on would therefore wait forever in this case.
TEST_F(CustomAdmobTest, RewardedClosedWithoutRewardNeverCompletes) {
    platform::ShowScript show;
    show.earnsReward = false;
    bed.Server().SetShow(AdFormat::Rewarded, show);
    NqToolKit::CustomAdmob& admob = bed.Start();
    int completions = 0;
    admob.ShowRewardVideo([&completions](bool) { ++completions; });
    // Three frames instead of one, so that a completion arriving a little late would be counted
    // too.
    bed.Step(3);
    EXPECT_EQ(bed.Count("Reward:closed"), 1);
    EXPECT_EQ(bed.Count("Reward:receive"), 0);
    EXPECT_EQ(completions, 0);
}

TEST_F(CustomAdmobTest, LoadFailureIsReportedAtOnceAndItsReloadWaitsForTheRetryDelay) {
    platform::LoadScript fail;
    fail.fills = false;
    fail.error.message = "No fill.";
    // A standing script goes on answering loads of this kind, reloads included. Set before Start,
    // it also meets the start-up load.
    bed.Server().SetStandingLoad(AdFormat::Interstitial, fail);
    NqToolKit::CustomAdmob& admob = bed.Start(2);
    EXPECT_EQ(bed.Count("Inter:load_failed"), 1) << "reported in the frame the failure came";
    EXPECT_EQ(bed.Record("Inter:load_failed").AdErrorMessage, "No fill.");
    EXPECT_EQ(admob.interstitialErrorLoadFailed.ErrorCode, "3");
    EXPECT_EQ(admob.currentRetryInterstitial, 1);
    // The delay is two to the power of the retry count, so the first failure gives 2 seconds.
    EXPECT_FLOAT_EQ(admob.reloadTimeOfInterstitial, 2);
    const int requests = bed.Server().CountRequests(AdFormat::Interstitial);
    // 1.9 seconds stays inside the 2-second delay, and the next 0.2 brings the total to 2.1, just
    // past it. Exactly one reload has to fall between the two checks.
    bed.StepSeconds(1.9f);
    EXPECT_EQ(bed.Server().CountRequests(AdFormat::Interstitial), requests);
    bed.StepSeconds(0.2f);
    EXPECT_EQ(bed.Server().CountRequests(AdFormat::Interstitial), requests + 1);
}

// Sends one failing load of each listed kind through the same steps, with member pointers choosing
// the event, the counter and the kept error. The kinds differ in when they count: interstitial and
// app open report the failure while the retry count is still 0, the rewarded video after it has
// become 1. A listener that reads the count sees that difference, so moving the increment in the
// adapter breaks a row.
TEST(CustomAdmobLoadFailureTest, EachKindLogsKeepsCountsAndReportsItsFailureInItsOwnOrder) {
    using Admob = NqToolKit::CustomAdmob;
    struct Case {
        AdFormat format;
        Advertisements::AdEvent Advertisements::*failed;
        int Admob::*retry;
        AdLoadFailedData Admob::*kept;  // null: not kept
        // Retry count seen from inside the failure report: 0 if the report comes before the
        // increment, 1 if after.
        int countWhenReported;
        Strings lines;
    };
    const Case cases[] = {
        {AdFormat::Interstitial, &Advertisements::OnInterLoadFailed, &Admob::currentRetryInterstitial,
         &Admob::interstitialErrorLoadFailed, 0,
         {"Load error string: ", "Admob Interstitial Load Failed, Retry Number [0]",
          "Admob Interstitial -> Response info: ", "Admob RETRY Interstitial 1"}},
        {AdFormat::Rewarded, &Advertisements::OnRewardedLoadFailed, &Admob::currentRetryRewardedVideo,
         &Admob::rewardedErrorLoadFailed, 1,
         {"Admob Rewarded Video Load Failed, Retry Number [0]", "Admob Rewarded Video -> Load error string: ",
          "Admob RETRY Reward Video 1"}},
        {AdFormat::AppOpen, &Advertisements::OnAppOpenLoadFailed, &Admob::currentRetryAppOpen, nullptr, 0,
         {"App open ad failed to load with error: ", "Admob App Open Load Failed, Retry Number [0]",
          "Admob RETRY App Open 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.format));
        AdmobBed bed;
        platform::LoadScript fail;
        fail.fills = false;
        bed.Server().SetStandingLoad(c.format, fail);
        // The listener is added before Start because the failure is reported during it. It reads
        // the counter at that very moment; read after Start, the count would be 1 for all three
        // kinds and the order would go unnoticed.
        std::vector<int> countsWhenReported;
        (bed.Front().*c.failed).Add([&](AdEventData&) { countsWhenReported.push_back(bed.Adapter().*c.retry); });
        engine::Log::ClearCaptured();
        Admob& admob = bed.Start(2);
        EXPECT_EQ(countsWhenReported, std::vector<int>{c.countWhenReported});
        EXPECT_EQ(admob.*c.retry, 1);
        if (c.kept) {
            EXPECT_EQ((admob.*c.kept).ErrorCode, "3");
        }
        // Looks for each line by itself, so the sequence of the lines in the log is not compared.
        for (const std::string& line : c.lines) EXPECT_TRUE(engine::Log::Contains(line)) << line;
    }
}

// The exponent stops growing at 6: failures one to six give 2, 4, 8, 16, 32 and 64 seconds, and
// seven to ten stay at 64. One start-up load and ten reloads make 11 requests. The eleventh
// failure finds the count at its limit of 10 and schedules nothing, until a focus event loads once
// more.
TEST_F(CustomAdmobTest, RetriesGrowToSixtyFourStopAtTheLimitAndFocusLoadsOnceMore) {
    platform::LoadScript fail;
    fail.fills = false;
    bed.Server().SetStandingLoad(AdFormat::Interstitial, fail);
    NqToolKit::CustomAdmob& admob = bed.Start(2);
    // Begins with the delay set by the start-up failure, so the length of the list equals the
    // retry count, here 1.
    std::vector<float> delays{admob.reloadTimeOfInterstitial};
    for (int i = 0; i < 10; ++i) {
        const int before = bed.Server().CountRequests(AdFormat::Interstitial);
        // Steps until the next reload goes out. The time bound ends the wait if none comes, so a
        // broken retry chain fails the checks below instead of hanging; the ten delays add up to
        // 382 seconds, far below 2000.
        while (bed.Server().CountRequests(AdFormat::Interstitial) == before && engine::Time::GameTime() < 2000) {
            bed.Step();
        }
        // Gives the reload time to be answered, so that its failure has been counted before the
        // count is read.
        bed.Step(2);
        // Records a delay when the count has grown past the list. In the tenth pass the failure
        // leaves the count at 10 with ten delays already stored, so nothing is added twice.
        if (admob.currentRetryInterstitial > static_cast<int>(delays.size())) {
            delays.push_back(admob.reloadTimeOfInterstitial);
        }
    }
    EXPECT_EQ(delays, (std::vector<float>{2, 4, 8, 16, 32, 64, 64, 64, 64, 64}));
    EXPECT_EQ(bed.Server().CountRequests(AdFormat::Interstitial), 11);
    EXPECT_EQ(admob.currentRetryInterstitial, 10);
    // Longer than the longest delay of 64 seconds, so a reload that had been scheduled would have
    // been seen.
    bed.StepSeconds(100);
    EXPECT_EQ(bed.Server().CountRequests(AdFormat::Interstitial), 11) << "no reload after the eleventh failure";
    // The focus event loads within the call; no frame is stepped before the count is checked.
    admob.OnApplicationFocus(true);
    EXPECT_EQ(bed.Server().CountRequests(AdFormat::Interstitial), 12);
}

TEST_F(CustomAdmobTest, RemoteAdditionIsAddedToEveryRetryDelay) {
    nlohmann::json asset = AdmobBed::Asset();
    // Has to be in the asset before Start. The first failure gives 2 seconds, and the 3 added here
    // make the 5 checked below.
    asset["WaitAdditionRetryLoadAd"] = 3;
    bed.UseAsset(asset);
    platform::LoadScript fail;
    fail.fills = false;
    bed.Server().SetStandingLoad(AdFormat::Rewarded, fail);
    NqToolKit::CustomAdmob& admob = bed.Start(2);
    EXPECT_FLOAT_EQ(admob.reloadTimeOfRewardVideo, 5);
}

TEST_F(CustomAdmobTest, OfflineLoadsAreHeldBackAndMadeWhenTheConnectionReturns) {
    NqToolKit::CustomAdmob& admob = bed.Start();
    bed.SetOnline(false);
    bed.ClearEvents();
    // Set by hand to give the offline frame something to clear, since no rewarded load has failed
    // in this test.
    admob.currentRetryRewardedVideo = 4;
    // Drops the ad loaded at start-up, so the adapter holds no interstitial when it is asked to
    // load one.
    admob.interstitial.reset();
    admob.LoadInterstitial();
    EXPECT_TRUE(bed.events.empty()) << "no report while offline";
    EXPECT_TRUE(admob.isLockReloadInter);
    bed.Step();
    EXPECT_EQ(admob.currentRetryRewardedVideo, 0) << "a returning connection starts with a full budget";
    const int before = bed.Server().CountRequests(AdFormat::Interstitial);
    bed.SetOnline(true);
    bed.Step();
    EXPECT_FALSE(admob.isLockReloadInter);
    EXPECT_EQ(bed.Server().CountRequests(AdFormat::Interstitial), before + 1);
    // Counted since ClearEvents. The call made offline reported nothing, so this one report
    // belongs to the load made when the connection came back.
    EXPECT_EQ(bed.Count("Inter:call_load"), 1);
}

TEST_F(CustomAdmobTest, PaidEventsReachTheFrontsRevenueReport) {
    // The amount is in millionths of the currency unit: 1234567 stands for 1.234567 EUR.
    bed.Server().SetPaidValue(AdFormat::Interstitial, {1234567, "EUR", platform::AdValue::Precision::Precise});
    NqToolKit::CustomAdmob& admob = bed.Start();
    std::vector<std::string> order;
    AdPaidData paid;
    bed.Front().OnPaid.Add([&](const std::string& network, const std::string& type, const AdPaidData& data) {
        order.push_back("revenue:" + network + ":" + type);
        paid = data;
    });
    admob.ShowInterstitial([] {});
    bed.Step();
    EXPECT_EQ(order, (Strings{"revenue:Admob:Interstitial"}));
    // The expected value goes through float because the adapter's result has float precision.
    // Comparing with the double 1.234567 would fail, as the rounding differs by more than
    // EXPECT_DOUBLE_EQ allows.
    EXPECT_DOUBLE_EQ(paid.Value, static_cast<double>(1.234567f));
    EXPECT_DOUBLE_EQ(paid.MicroValue, 1234567);
    EXPECT_DOUBLE_EQ(paid.DefaultValue, 1234567);
    EXPECT_EQ(paid.CurrencyCode, "EUR");
    EXPECT_EQ(paid.Precision, "Precise");
    EXPECT_EQ(paid.AdUnit, "unit-inter");
    EXPECT_EQ(paid.Mediation, "Simulated Network");
    EXPECT_TRUE(engine::Log::Contains("Interstitial received a paid event. (currency: EUR, value: 1234567"));
    order.clear();
    // The interstitial opened and closed within its frame, so the screen is free for this ad. No
    // paid value was set for app open, which is why the simulated default of 1000 in USD is
    // expected.
    admob.ShowAppOpenAd([] {});
    bed.Step();
    EXPECT_EQ(order, (Strings{"revenue:Admob:AppOpen"}));
    EXPECT_TRUE(engine::Log::Contains("App open ad received a paid event. (currency: USD, value: 1000"));
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "App Open Ad"), 0);
}

TEST_F(CustomAdmobTest, InterstitialCloseRunsTheActionReportsAndReloads) {
    NqToolKit::CustomAdmob& admob = bed.Start();
    bed.ClearEvents();
    int closed = 0;
    admob.ShowInterstitial([&closed] { ++closed; });
    bed.Step();
    EXPECT_EQ(closed, 1);
    // The reload starts in the frame of the close, so call_load and request are here already. Its
    // loaded report is missing because the answer comes in a later frame.
    EXPECT_EQ((bed.Events("Inter")), (Strings{"Inter:call_show", "Inter:open", "Inter:closed",
                                              "Inter:call_load", "Inter:request"}));
}

TEST_F(CustomAdmobTest, InterstitialShowFailureRunsTheCloseActionAndReloadsAfterATenthOfASecond) {
    platform::ShowScript show;
    show.fails = true;
    bed.Server().SetShow(AdFormat::Interstitial, show);
    NqToolKit::CustomAdmob& admob = bed.Start();
    int closed = 0;
    admob.ShowInterstitial([&closed] { ++closed; });
    bed.Step();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(bed.Count("Inter:show_failed"), 1);
    // Taken after the frame of the failure. One more request within the next 0.2 seconds shows
    // that the reload waits a little here, whereas after a normal close it goes out in the same
    // frame.
    const int before = bed.Server().CountRequests(AdFormat::Interstitial);
    bed.StepSeconds(0.2f);
    EXPECT_EQ(bed.Server().CountRequests(AdFormat::Interstitial), before + 1);
}

TEST_F(CustomAdmobTest, AppOpenLivesFourHoursAndAWaitingCloseActionRunsAtTheNextClose) {
    // A clock moved by hand, starting ten hours after the epoch, so the four hours pass without
    // real waiting.
    auto now = std::chrono::system_clock::time_point{} + std::chrono::hours(10);
    AdmobBed& b = bed;
    b.front.engine.Step();
    NqToolKit::CustomAdmob* admob = nullptr;
    {
        // The clock must be in place before the app-open load answers.
        b.Front().Initialize();
        admob = &b.Adapter();
        // Captures now by reference, so the additions below move the adapter's clock. This is also
        // why the test does not use the bed's Start: the clock has to be swapped between
        // initialization and the answer to the load.
        admob->localClock = [&now] { return now; };
        b.Step(3);
    }
    EXPECT_TRUE(admob->IsAppOpenAvailable());
    // One second short of four hours the ad still counts as available; at exactly four hours it
    // has expired.
    now += std::chrono::hours(4) - std::chrono::seconds(1);
    EXPECT_TRUE(admob->IsAppOpenAvailable());
    now += std::chrono::seconds(1);
    EXPECT_FALSE(admob->IsAppOpenAvailable());
    int closed = 0;
    // An expired ad is not shown, but the action is not run either. It is kept, and runs at the
    // close of the next app-open ad, which is shown below without an action of its own.
    admob->ShowAppOpenAd([&closed] { ++closed; });
    b.Step(3);
    EXPECT_EQ(closed, 0) << "nothing shown while expired";
    EXPECT_EQ(b.Sdk().OnScreen(), nullptr);
    // The new ad takes its load time from the moved clock and so gets its own four hours.
    admob->LoadAppOpenAd();
    b.Step();
    ASSERT_TRUE(admob->IsAppOpenAvailable());
    admob->ShowAppOpenAd();
    b.Step();
    EXPECT_EQ(closed, 1) << "the kept action ran at the close";
}

// Each puts the one ready ad of its kind on screen (a person closes it), then asks again: the held ad
// can no longer show, so the request ends without a show.
TEST(CustomAdmobShowTest, ARequestThatEndsWithoutAShowRunsTheCallersActionOnceAtOnce) {
    struct Row {
        // Also selects the extra check at the end of the loop. Renaming the row there and not
        // here, or the reverse, would skip that check without a failure.
        std::string name;
        std::function<void(NqToolKit::CustomAdmob&)> first;
        std::function<void(NqToolKit::CustomAdmob&, std::vector<std::string>&)> again;
    };
    const std::vector<Row> rows{
        {"app open held but refused", [](NqToolKit::CustomAdmob& a) { a.ShowAppOpenAd(); },
         [](NqToolKit::CustomAdmob& a, std::vector<std::string>& ran) {
             a.ShowAppOpenAd([&ran] { ran.push_back("closed"); });
         }},
        {"interstitial", [](NqToolKit::CustomAdmob& a) { a.ShowInterstitial(NqToolKit::ICustomAds::Action([] {})); },
         [](NqToolKit::CustomAdmob& a, std::vector<std::string>& ran) {
             a.ShowInterstitial(NqToolKit::ICustomAds::Action([&ran] { ran.push_back("closed"); }), "p");
         }},
        {"interstitial naming the network",
         [](NqToolKit::CustomAdmob& a) { a.ShowInterstitial(NqToolKit::ICustomAds::Action([] {})); },
         [](NqToolKit::CustomAdmob& a, std::vector<std::string>& ran) {
             a.ShowInterstitial(NqToolKit::ICustomAds::TextAction([&ran](const std::string& n) { ran.push_back(n); }));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AdmobBed bed;
        // Keeps an ad up until UserCloses is called. Otherwise it would close by itself in its own
        // frame, and the second request would not meet an ad on screen.
        bed.Sdk().SetPlayerCloses(true);
        NqToolKit::CustomAdmob& admob = bed.Start();
        row.first(admob);
        bed.Step(2);
        ASSERT_NE(bed.Sdk().OnScreen(), nullptr);
        std::vector<std::string> ran;
        row.again(admob, ran);
        // Checked with no step after the request, so the action has to run inside the show call.
        EXPECT_EQ(ran.size(), 1u);
        bed.Sdk().OnScreen()->UserCloses();
        bed.Step(2);
        EXPECT_EQ(ran.size(), 1u) << "not again at the close of the ad on screen";
        // No ad was shown, so there is no network to name and the action receives "Unknown".
        if (row.name == "interstitial naming the network") {
            EXPECT_EQ(ran, std::vector<std::string>{"Unknown"});
        }
    }
}

TEST_F(CustomAdmobTest, AThrowingCloseActionStillReportsReloadsAndTheNextInterstitialShows) {
    NqToolKit::CustomAdmob& admob = bed.Start();
    bed.ClearEvents();
    // The adapter has to catch this. If the exception left the close handling, the closed report
    // and the reload that come after the action would be lost.
    admob.ShowInterstitial(NqToolKit::ICustomAds::Action([] { throw std::runtime_error("caller broke"); }));
    bed.Step();
    EXPECT_EQ((bed.Events("Inter")), (Strings{"Inter:call_show", "Inter:open", "Inter:closed",
                                              "Inter:call_load", "Inter:request"}));
    EXPECT_TRUE(engine::Log::Contains("caller broke"));
    // Lets the reload be answered. The second show then proves that the failed action left nothing
    // behind that blocks the interstitial.
    bed.Step(3);
    ASSERT_TRUE(admob.IsInterstitialAvailable());
    int closed = 0;
    admob.ShowInterstitial(NqToolKit::ICustomAds::Action([&closed] { ++closed; }));
    bed.Step();
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace vestique_test

namespace vestique_test {
namespace {

// A person at the window: full-screen ads stay up until closed, so a second show meets the first.
TEST(CustomAdmobOneScreenTest, AShowWhileAnotherFullScreenAdIsUpFailsAndRunsItsCloseActionOnce) {
    AdmobBed bed;
    bed.Sdk().SetPlayerCloses(true);
    NqToolKit::CustomAdmob& admob = bed.Start();
    std::vector<bool> rewarded;
    // Goes up first and holds the screen. Its completion stays pending while the two shows below
    // fail.
    admob.ShowRewardVideo([&rewarded](bool earned) { rewarded.push_back(earned); });
    bed.Step(2);
    ASSERT_NE(bed.Sdk().OnScreen(), nullptr);
    bed.ClearEvents();

    int interstitialClosed = 0;
    int appOpenClosed = 0;
    admob.ShowInterstitial([&interstitialClosed] { ++interstitialClosed; });
    admob.ShowAppOpenAd([&appOpenClosed] { ++appOpenClosed; });
    bed.Step(3);
    EXPECT_EQ(interstitialClosed, 1) << "the caller goes on as after any failed show";
    EXPECT_EQ(appOpenClosed, 1);
    EXPECT_EQ(bed.Count("Inter:show_failed"), 1);
    EXPECT_EQ(bed.Count("AppOpen:show_failed"), 1);
    EXPECT_EQ(bed.Count("Inter:open") + bed.Count("AppOpen:open"), 0);
    ASSERT_NE(bed.Sdk().OnScreen(), nullptr);
    EXPECT_EQ(bed.Sdk().OnScreen()->GetKind(), platform::FullScreenAd::Kind::Rewarded) << "the video stays up alone";

    // The reward comes before the close, as with a real viewer, and completes the video's caller
    // with true.
    bed.Sdk().OnScreen()->UserEarnsReward();
    bed.Sdk().OnScreen()->UserCloses();
    bed.Step(3);
    EXPECT_EQ(rewarded, std::vector<bool>{true});
    // Both counts are checked again because the close of the video must not run the actions of the
    // failed shows a second time.
    EXPECT_EQ(interstitialClosed, 1);
    EXPECT_EQ(appOpenClosed, 1);
}

}  // namespace
}  // namespace vestique_test
