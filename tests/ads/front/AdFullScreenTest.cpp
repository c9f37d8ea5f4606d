/*
 * Drives the ad front through a FrontBed with fake network adapters that log their calls, and
 * checks when a full-screen ad request reaches a network and when its callback runs. The usual
 * path is to start the front with a patched asset, mark a fake as ready, move game time past the
 * cappings, make the request, and then end the ad by hand with Open, EarnReward, Close or
 * FailShow. Readiness and time have to be set before the request, because a refused request is
 * settled on the spot and not retried. The show stamps on the front are the shared state that lets
 * one ad type hold back another.
 */
#include <gtest/gtest.h>

#include "ads/front/FullScreenCapping.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/ui/Label.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/ads/front/FrontBed.h"
#include "toolkit/common/NqCommon.h"
#include "toolkit/common/NqCommonCanvas.h"
#include "toolkit/common/NqCommonPopupLoading.h"
#include "toolkit/common/ToastNoVideo1.h"

namespace vestique_test {
namespace {

// Each row holds the current time, the last interstitial, rewarded and app-open times, and the
// expected answer. A time of 0 stands for a type that has not been shown.
TEST(FullScreenCappingRule, Table) {
    const FullScreenCapping rule{5, 5, 4, 3};  // from start, after interstitial, rewarded, app-open
    struct Case {
        float now, tI, tR, tA;
        bool want;
    };
    // The edges differ. The start interval must be passed, so 5 is refused and 5.01 allowed. The
    // gaps after an ad only have to be reached: 11 - 6 = 5 passes for interstitials, 11 - 7 = 4
    // for rewarded and 9.5 - 6.5 = 3 for app-open. In the last row 4.5 - 1 = 3.5 clears the
    // app-open gap, but 4.5 - 0 falls short of the 5 for interstitials.
    for (const Case c : {Case{3, 0, 0, 0, false}, Case{5, 0, 0, 0, false}, Case{5.01f, 0, 0, 0, true},
                         Case{9, 6, 0, 0, false}, Case{11, 6, 0, 0, true}, Case{10, 0, 7, 0, false},
                         Case{11, 0, 7, 0, true}, Case{9, 0, 0, 6.5f, false}, Case{9.5f, 0, 0, 6.5f, true},
                         // A type never shown counts as shown at 0 once another was.
                         Case{4.5f, 0, 0, 1, false}}) {
        // The row's inputs are streamed into the message, since one EXPECT serves the whole table
        // and a failure would otherwise not say which row broke.
        EXPECT_EQ(rule.Allows(c.now, c.tI, c.tR, c.tA), c.want) << c.now << " " << c.tI << " " << c.tR << " " << c.tA;
    }
}

class AdFullScreenTest : public ::testing::Test {
protected:
    // Consent is stored before a test starts the front. Without it the front would open a consent
    // form and hold the networks back until the form closes.
    void SetUp() override { engine::PlayerPrefs::SetInt("UserConsent", 1); }
    // The patch is merged into the asset as a JSON merge patch: nested objects are merged key by
    // key, arrays are replaced whole, and a null removes its key. The asset has to be in place
    // before StartFront, which reads it.
    Advertisements& Start(const nlohmann::json& patch = nlohmann::json::object()) {
        nlohmann::json asset = FrontBed::Asset();
        asset.merge_patch(patch);
        bed.UseAsset(asset);
        return bed.StartFront();
    }
    // Reads the popup from the toolkit's shared UI, so it sees what the front opened without
    // asking the front itself.
    bool LoadingShown() const { return NqToolKit::NqCommon::UI().PopupLoading->IsShowing(); }

    FrontBed bed;
};

// A refused interstitial still runs its close callback at once, so the caller's flow goes on. A
// shown one holds the callback back until the network reports the close.
TEST_F(AdFullScreenTest, InterstitialWaitsForTheIntervalFromStart) {
    Advertisements& front = Start();
    bed.Admob().interstitialReady = true;
    bed.RunUntilGameTime(3);
    int closed = 0;
    front.ShowInterstitial("inter_home", Advertisements::Action([&closed] { ++closed; }));
    // At 3 s the start interval is still running, so the count rises inside the call although no
    // network was asked.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(bed.Admob().Count("ShowInterstitial"), 0);

    bed.RunUntilGameTime(6);
    front.ShowInterstitial("inter_home", Advertisements::Action([&closed] { ++closed; }));
    bed.engine.Step();
    EXPECT_EQ(bed.Admob().Count("ShowInterstitial"), 1);
    EXPECT_EQ(front.PositionShowInterstitial(), "inter_home");
    // Still 1 while the ad is on screen. The second rise comes from Close below, not from the show
    // call.
    EXPECT_EQ(closed, 1);
    bed.Admob().Close(SupportedAdTypes::Interstitial);
    EXPECT_EQ(closed, 2);
}

// The rewarded video's stamp counts against the next interstitial, although the two ads come from
// different networks here.
TEST_F(AdFullScreenTest, InterstitialSoonAfterARewardedVideoIsNotShown) {
    Advertisements& front = Start();
    bed.Admob().interstitialReady = true;
    bed.AppLovin().rewardedReady = true;
    // By 10 s the start interval is over, as the test above gets its interstitial at 6 s. Only the
    // rewarded stamp is left to refuse the one below.
    bed.RunUntilGameTime(10);
    front.ShowRewardedVideo("video_coin_pack", nullptr);
    // The stamp is read back from the front because stepping by frames need not stop at exactly
    // 10. The next target is then measured from the time the rule will use.
    const float rewardedAt = front.timeShowRewarded;
    EXPECT_GT(rewardedAt, 9.9f);
    bed.RunUntilGameTime(rewardedAt + 4);
    bool closed = false;
    front.ShowInterstitial("inter_home", Advertisements::Action([&closed] { closed = true; }));
    EXPECT_TRUE(closed);
    EXPECT_EQ(bed.Admob().Count("ShowInterstitial"), 0);
}

// The show is put off by timeLoadingShow seconds while the popup covers the screen. The request
// then goes through the wait, the network call, the opening, the reward and the close, in that
// order.
TEST_F(AdFullScreenTest, RewardedWaitsBehindTheLoadingPopupOnRealTimeThenPaysOnTheReward) {
    Advertisements& front = Start({{"enableLoadingShow", true}, {"timeLoadingShow", 1}});
    bed.Admob().rewardedReady = true;
    // A vector rather than a flag, so that a second completion, say one on the reward and one on
    // the close, would fail the comparison at the end.
    std::vector<bool> completions;
    front.ShowRewardedVideo("video_best_item", [&completions](bool earned) { completions.push_back(earned); });
    EXPECT_TRUE(LoadingShown());
    // The position is already set while the popup is up and before any network has been called.
    EXPECT_EQ(front.PositionShowRewarded(), "video_best_item");
    // Real time: the wait goes on while the game stands still.
    engine::Time::SetTimeScale(0);
    // The two steps straddle the 1 s wait: 0.9 s is just short of it, and 0.9 + 0.2 = 1.1 s is
    // past it.
    bed.engine.StepSeconds(0.9f);
    EXPECT_EQ(bed.Admob().Count("ShowRewardVideo"), 0);
    bed.engine.StepSeconds(0.2f);
    EXPECT_EQ(bed.Admob().Count("ShowRewardVideo"), 1);
    // The time scale is global engine state, so it is put back before the ad goes on.
    engine::Time::SetTimeScale(1);
    bed.Admob().Open(SupportedAdTypes::Rewarded);
    // Once the ad has opened, the popup has to be gone, or it would still cover the game after the
    // close.
    EXPECT_FALSE(LoadingShown());
    bed.Admob().EarnReward();
    bed.Admob().Close(SupportedAdTypes::Rewarded);
    EXPECT_EQ(completions, std::vector<bool>{true});
    // The placement in the last report has to be the one passed to the request, even though the
    // show came about a second later.
    EXPECT_EQ(bed.Admob().reported.back().AdPlacement, "video_best_item");
}

TEST_F(AdFullScreenTest, RewardedWithNoVideoReadyShowsTheToastAndNeverCompletes) {
    Advertisements& front = Start();
    bool completed = false;
    front.ShowRewardedVideo("video_best_item", [&completed](bool) { completed = true; });
    NqToolKit::ToastNoVideo1& toast = *NqToolKit::NqCommon::UI().goToastNoVideo;
    // The toast is not up when the call returns. It comes with the frames stepped next, so a check
    // right after the request would miss it.
    EXPECT_FALSE(toast.GetGameObject().ActiveSelf());
    bed.engine.StepSeconds(0.1f);
    EXPECT_TRUE(toast.GetGameObject().ActiveSelf());
    EXPECT_EQ(toast.text->Text(), "Video is not ready yet");
    bed.engine.StepSeconds(5);
    // The callback stays silent instead of getting false, so a caller can't count on an answer
    // when no video was ready.
    EXPECT_FALSE(completed);
    // The stamp stays at 0: a request that showed nothing does not push back the next
    // interstitial.
    EXPECT_FLOAT_EQ(front.timeShowRewarded, 0);
}

// Front() hands out the front without starting it, so no network list exists yet. Rewarded
// requests then complete with true and interstitials with their close callback, so a game that
// asks early is not left waiting.
TEST_F(AdFullScreenTest, RewardedBeforeTheFrontStartedCompletesWithTrue) {
    // The optional tells apart no callback, a false and a true.
    std::optional<bool> result;
    bed.Front().ShowRewardedVideo("video_best_item", [&result](bool earned) { result = earned; });
    EXPECT_EQ(result, std::optional<bool>(true));
    bool closed = false;
    bed.Front().ShowInterstitial("inter_home", Advertisements::Action([&closed] { closed = true; }));
    EXPECT_TRUE(closed);
}

// Each fake is ready and 20 s have passed, so neither readiness nor capping can explain why
// nothing is shown. Debug mode alone is the cause.
TEST_F(AdFullScreenTest, DebugModeShowsNothingAndCompletesEveryRequest) {
    Advertisements& front = Start({{"debugMode", true}});
    bed.Admob().interstitialReady = bed.Admob().rewardedReady = bed.Admob().appOpenReady = true;
    bed.Admob().bannerAvailable = true;
    bed.RunUntilGameTime(20);
    std::vector<std::string> done;
    front.ShowInterstitial("inter_home", Advertisements::Action([&done] { done.push_back("inter"); }));
    front.ShowRewardedVideo("video_best_item", [&done](bool earned) { done.push_back(earned ? "video" : "no"); });
    front.ShowAppOpenAdWithNoConditions("x", [&done] { done.push_back("aoa"); });
    front.ShowInterstitial(NqToolKit::SupportedAdvertisers::Admob, "inter_home",
                           Advertisements::Action([&done] { done.push_back("inter-by-network"); }));
    // Called directly with false, which is what the engine sends on a resume. With an app-open ad
    // ready, this could otherwise show one.
    front.OnApplicationPause(false);
    front.ShowBanner();
    // Leaves time for a show that was only delayed, which would then turn up in the call list
    // below.
    bed.engine.StepSeconds(2);
    EXPECT_EQ(done, (std::vector<std::string>{"inter", "video", "aoa", "inter-by-network"}));
    // The whole list is compared, so the banner and the resume are covered too. The network is
    // still initialized in debug mode but gets no further call.
    EXPECT_TRUE(bed.Admob().calls == std::vector<std::string>{"InitializeAds"});
}

// A plain TEST with a bed inside the loop, since each row needs a front started from its own
// asset.
TEST(AdResumeCases, ResumeShowsAnAppOpenAdWhenTheRulesAllow) {
    struct Case {
        bool allow;
        bool disable;
        int want;
    };
    for (const Case c : {Case{true, false, 1}, Case{false, false, 0}, Case{true, true, 0}}) {
        FrontBed local;
        engine::PlayerPrefs::SetInt("UserConsent", 1);
        nlohmann::json asset = FrontBed::Asset();
        asset["enableLoadingShow"] = true;
        asset["disableAutoShowAppOpenWhenAppPause"] = c.disable;
        local.UseAsset(asset);
        Advertisements& front = local.StartFront();
        front.AllowShowAppOpenWhenAppPause(c.allow);
        local.Admob().appOpenReady = true;
        local.RunUntilGameTime(6);
        // The pause is sent before the resume, as on a device, and the ad belongs to the resume.
        local.engine.SendApplicationPause(true);
        local.engine.SendApplicationPause(false);
        // The popup tells at once whether the front took up the resume. In the refused rows it
        // must not even flash up, and the call count after the wait then confirms it.
        EXPECT_EQ(NqToolKit::NqCommon::UI().PopupLoading->IsShowing(), c.want == 1);
        local.engine.StepSeconds(1.1f);
        EXPECT_EQ(local.Admob().Count("ShowAppOpenAd"), c.want);
        if (c.want == 1) {
            EXPECT_EQ(front.PositionShowAppOpen(), "resume|||");
            EXPECT_EQ(local.Admob().reported.back().AdPlacement, "resume|||");
        }
    }
}

TEST_F(AdFullScreenTest, AppOpenWhileLoadingGivesUpAfter51EmptyChecks) {
    Advertisements& front = Start();
    int done = 0;
    front.ShowAppOpenWhenLoading([&done] { ++done; });
    // Taken after the call, so checks made inside it don't count towards the 51.
    const int before = bed.Admob().appOpenChecks;
    // Game time stands still while the time scale is 0.
    engine::Time::SetTimeScale(0);
    bed.engine.StepSeconds(3);
    EXPECT_EQ(bed.Admob().appOpenChecks, before);
    engine::Time::SetTimeScale(1);
    bed.engine.StepSeconds(5.05f);
    EXPECT_EQ(done, 0);
    bed.engine.StepSeconds(0.3f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(bed.Admob().appOpenChecks - before, 51);
    // The callback has run but no ad was shown, and the flag reports the second. A caller can't
    // read the end of the wait from it.
    EXPECT_FALSE(front.IsShowAppOpenWhenLoadingDone());
    // The counter is not reset: a second call ends at once.
    front.ShowAppOpenWhenLoading([&done] { ++done; });
    EXPECT_EQ(done, 2);
}

TEST_F(AdFullScreenTest, AppOpenWhileLoadingShowsOnceWhenAnAdBecomesReady) {
    // The start interval is 5 s, yet the ad comes at about 1.3 s: this path does not wait for the
    // capping.
    Advertisements& front = Start({{"IntervalAppOpenFromStart", 5}});
    int done = 0;
    front.ShowAppOpenWhenLoading([&done] { ++done; });
    bed.engine.StepSeconds(1.2f);
    // Only this network becomes ready, and the next check within the following 0.2 s has to find
    // it.
    bed.AppLovin().appOpenReady = true;
    bed.engine.StepSeconds(0.2f);
    EXPECT_EQ(bed.AppLovin().Count("ShowAppOpenAd"), 1);
    EXPECT_TRUE(front.IsShowAppOpenWhenLoadingDone());
    EXPECT_EQ(front.PositionShowAppOpen(), "loaing|||start_init_ads");
    // Now that an ad is on screen, the callback waits for its close instead of the end of the
    // polling.
    EXPECT_EQ(done, 0);
    bed.engine.StepSeconds(2);
    bed.AppLovin().Close(SupportedAdTypes::AppOpen);
    EXPECT_EQ(done, 1);
    // After one ad has been shown this way, a further call completes at once and shows no second
    // one, even if the game asks again.
    front.ShowAppOpenWhenLoading([&done] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_EQ(bed.AppLovin().Count("ShowAppOpenAd"), 1);
}

TEST_F(AdFullScreenTest, BannerHidesRightAfterTheShowCallWhenSoConfigured) {
    Advertisements& front = Start({{"hideBannerWhenShowInterstitial", true}});
    bed.Admob().interstitialReady = true;
    std::vector<SupportedAdTypes> shows;
    front.OnAdShow.Add([&shows](SupportedAdTypes type) { shows.push_back(type); });
    bed.RunUntilGameTime(6);
    front.ShowInterstitial("inter_home", Advertisements::Action{});
    const std::vector<std::string> want = {"InitializeAds", "ShowInterstitial", "HideBanner"};
    // The full list fixes the order: the banner is hidden after the show call, not before it.
    EXPECT_EQ(bed.Admob().calls, want);
    // The hide goes to both networks, including the one that did not show the interstitial.
    EXPECT_EQ(bed.AppLovin().Count("HideBanner"), 1);
    EXPECT_EQ(shows, std::vector<SupportedAdTypes>{SupportedAdTypes::Interstitial});
}

// The stamp is set when the show is asked for and is not taken back on failure, so a failed ad
// uses up the interval like a shown one.
TEST_F(AdFullScreenTest, StampsStayWhenTheShowFails) {
    Advertisements& front = Start();
    bed.Admob().interstitialReady = true;
    bed.RunUntilGameTime(6);
    front.ShowInterstitial("inter_home", Advertisements::Action{});
    bed.Admob().FailShow(SupportedAdTypes::Interstitial, "no fill");
    EXPECT_GT(front.timeShowInterstitial, 5.9f);
    // Set again so that a missing ad can't be the reason for the refusal. Only the stamp from the
    // failed show is left.
    bed.Admob().interstitialReady = true;
    bool closed = false;
    front.ShowInterstitial("inter_home", Advertisements::Action([&closed] { closed = true; }));
    EXPECT_TRUE(closed);
    EXPECT_EQ(bed.Admob().Count("ShowInterstitial"), 1);
}

// Naming a network is a preference, not a condition. The interstitial goes to AdMob because
// AppLovin has none ready, while the rewarded video stays with the named network.
TEST_F(AdFullScreenTest, NamedNetworkFallsBackToTheOrderWhenNotReady) {
    Advertisements& front = Start({{"debugLog", true}});
    bed.Admob().interstitialReady = true;
    bed.AppLovin().rewardedReady = true;
    bed.RunUntilGameTime(6);
    front.ShowInterstitial(NqToolKit::SupportedAdvertisers::AppLovin, "inter_home", Advertisements::Action{});
    front.ShowRewardedVideo(NqToolKit::SupportedAdvertisers::AppLovin, "video_x", nullptr);
    EXPECT_EQ(bed.Admob().Count("ShowInterstitial"), 1);
    EXPECT_EQ(bed.AppLovin().Count("ShowRewardVideo"), 1);
    EXPECT_TRUE(engine::Log::Contains("Interstitial from AppLovin is NOT available"));
    EXPECT_TRUE(engine::Log::Contains("Rewarded Video from AppLovin is available"));
}

TEST_F(AdFullScreenTest, TextFormAndPlacementForms) {
    Advertisements& front = Start();
    std::vector<std::string> names;
    front.ShowInterstitial("inter_home", Advertisements::TextAction([&names](const std::string& n) { names.push_back(n); }));
    // With no ad shown, the text callback still runs and gets a fixed word in place of a network's
    // name.
    EXPECT_EQ(names, std::vector<std::string>{"Unknown"});
    bed.AppLovin().interstitialReady = true;
    bed.RunUntilGameTime(6);
    front.ShowInterstitial("inter_home", Advertisements::TextAction([&names](const std::string& n) { names.push_back(n); }));
    bed.AppLovin().Close(SupportedAdTypes::Interstitial);
    EXPECT_EQ(names, (std::vector<std::string>{"Unknown", "AppLovin"}));

    bed.AppLovin().rewardedReady = true;
    front.ShowRewardedVideoWithPlacement(nullptr, "video_placed");
    // The placement reaches the adapter and is also kept as the rewarded position.
    EXPECT_EQ(bed.AppLovin().lastPlacement, "video_placed");
    EXPECT_EQ(front.PositionShowRewarded(), "video_placed");
}

// Both calls are made right after the start. The conditional one is refused by the start interval
// and completes at once, and the other shows its ad at the same moment.
TEST_F(AdFullScreenTest, ConditionalAppOpenFollowsTheCapping) {
    Advertisements& front = Start();
    bed.Admob().appOpenReady = true;
    int done = 0;
    front.ShowAppOpenAdWithConditions("x", [&done] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(bed.Admob().Count("ShowAppOpenAd"), 0);
    front.ShowAppOpenAdWithNoConditions("y", [&done] { ++done; });
    EXPECT_EQ(bed.Admob().Count("ShowAppOpenAd"), 1);
    bed.Admob().Close(SupportedAdTypes::AppOpen);
    EXPECT_EQ(done, 2);
    bed.RunUntilGameTime(6);
    front.SkipTimeAppOpen();
    // Asked straight after the skip, with no game time in between.
    EXPECT_FALSE(front.CanShowOpenAd());
    EXPECT_FALSE(front.CanShowInterstitial());
}

}  // namespace
}  // namespace vestique_test
