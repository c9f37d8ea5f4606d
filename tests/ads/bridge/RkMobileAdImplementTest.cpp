/*
 * Checks the bridge between the game's ad calls and the ad front. Constructing the bridge starts
 * the front and hooks its events, so each test calls Make before it touches the front. Game calls
 * then go down through the front to a fake Admob adapter, and the front's events come back up as
 * analytics records, which the helpers read from the shared event log. Because that log is shared,
 * tests that count records clear it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/bridge/RkMobileAdImplement.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/events/EventLog.h"
#include "tests/ads/front/FrontBed.h"

namespace vestique_test {
namespace {

// Tests compare this placement letter for letter, so its exact spelling is part of what they
// check.
constexpr const char* kStart = "loaing|||start_init_ads";

// The analytics events sent so far, by name.
std::vector<std::string> AdEvents() {
    std::vector<std::string> names;
    for (const auto& record : platform::EventLog::RecordsOf("firebase_analytics")) {
        // Finding the prefix at position 0 means the name starts with it. Other analytics events
        // sent meanwhile are left out.
        if (record.name.rfind("ad_", 0) == 0) names.push_back(record.name);
    }
    return names;
}

// The last matching record wins. An empty result means no such event was sent, and "?" means it
// was sent without a placement, so a failed check tells the two apart.
std::string PlacementOf(const std::string& eventName) {
    std::string placement;
    for (const auto& record : platform::EventLog::RecordsOf("firebase_analytics")) {
        if (record.name == eventName) placement = record.parameters.value("ad_placement", std::string("?"));
    }
    return placement;
}

class RkMobileAdImplementTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Consent is stored before the toolkit starts, so that start-up finds an answer already
        // there.
        engine::PlayerPrefs::SetInt("UserConsent", 1);
        bed.StartToolkit();
    }
    // The front's own start-up frame after the bridge started it.
    RkMobileAdImplement& Make() {
        bridge = std::make_unique<RkMobileAdImplement>();
        bed.engine.Step();
        return *bridge;
    }

    FrontBed bed;
    // Declared after the bed, so it is destroyed before the bed whose front it works with.
    std::unique_ptr<RkMobileAdImplement> bridge;
};

TEST_F(RkMobileAdImplementTest, ConstructorStartsTheFrontWithAppOpenOnResumeOffAndTheStartPlacement) {
    Make();
    Advertisements& front = bed.Front();
    EXPECT_TRUE(engine::Log::Contains("======> Call Init Ads"));
    // A live adapter shows that the constructor really started the front, not just logged that it
    // would.
    EXPECT_NE(bed.Adapter(NqToolKit::SupportedAdvertisers::Admob), nullptr);
    EXPECT_FALSE(front.AllowShowAppOpenWhenAppPause());
    EXPECT_EQ(front.PositionShowAppOpen(), kStart);
    EXPECT_EQ(front.PositionShowInterstitial(), kStart);
    EXPECT_EQ(front.PositionShowNativeAd(), kStart);
    EXPECT_EQ(front.PositionShowRewarded(), kStart);
}

TEST_F(RkMobileAdImplementTest, EveryAdEventButTheMediumRectangleReachesAnalyticsUnderItsKind) {
    Make();
    Advertisements& front = bed.Front();
    // Member pointers let one loop raise events of many kinds on the same front. Each row pairs an
    // event with the prefix its analytics name must get.
    struct Row {
        Advertisements::AdEvent Advertisements::*event;
        const char* kind;  // none: not forwarded
    };
    using A = Advertisements;
    const Row rows[] = {
        {&A::OnAppOpenCallLoad, "ad_open"},   {&A::OnAppOpenPaid, "ad_open"},
        {&A::OnAppOpenClosed, "ad_open"},     {&A::OnBannerCallLoad, "ad_banner"},
        {&A::OnBannerHide, "ad_banner"},      {&A::OnBannerFailed, "ad_banner"},
        {&A::OnInterCallLoad, "ad_inter"},    {&A::OnInterPaid, "ad_inter"},
        {&A::OnRewardedRecieve, "ad_reward"}, {&A::OnRewardedPaid, "ad_reward"},
        {&A::OnNativenRequest, "ad_native"},  {&A::OnNativeClicked, "ad_native"},
        {&A::OnMrecCreate, nullptr},          {&A::OnMrecLoaded, nullptr},
        {&A::OnMrecPaid, nullptr},            {&A::OnMrecClosed, nullptr},
    };
    for (const Row& row : rows) {
        // Clearing on every round means the list below holds what this one event sent. With the
        // action "step", an app-open event must arrive as "ad_open_step" and a medium rectangle
        // event must leave the list empty.
        platform::EventLog::Clear();
        AdEventData data;
        data.AdAction = "step";
        (front.*row.event).Invoke(data);
        const std::vector<std::string> want = row.kind ? std::vector<std::string>{std::string(row.kind) + "_step"}
                                                       : std::vector<std::string>{};
        EXPECT_EQ(AdEvents(), want) << (row.kind ? row.kind : "mrec");
    }
    platform::EventLog::Clear();
    // These three carry no ad event data, and none of them may send an "ad_" record.
    front.OnNativeShowing.Invoke();
    front.OnAdShow.Invoke(SupportedAdTypes::Banner);
    front.OnAdHide.Invoke(SupportedAdTypes::Banner);
    EXPECT_TRUE(AdEvents().empty());
}

TEST_F(RkMobileAdImplementTest, EventsBeforeTheFirstRequestOfTheirTypeCarryTheStartPlacement) {
    Make();
    Advertisements& front = bed.Front();
    bed.RunUntilGameTime(6);
    // The handlers are called directly with data that names no placement, so what analytics
    // receives is what the front filled in. No show has been asked for yet, which leaves the start
    // placement.
    for (auto handler : {&Advertisements::HandleInterstitialLoaded, &Advertisements::HandleRewardedLoaded,
                         &Advertisements::HandleAppOpenLoaded, &Advertisements::HandleNativeLoaded}) {
        AdEventData data;
        data.AdAction = "loaded";
        (front.*handler)(data);
    }
    for (const char* name : {"ad_inter_loaded", "ad_reward_loaded", "ad_open_loaded", "ad_native_loaded"}) {
        EXPECT_EQ(PlacementOf(name), kStart) << name;
    }
    bed.Admob().interstitialReady = true;
    int continued = 0;
    // From this call on, interstitial events carry the new placement, as the close below shows.
    bridge->ShowInterstitial("inter_home", [&continued] { ++continued; });
    bed.engine.Step();
    bed.Admob().Close(SupportedAdTypes::Interstitial);
    EXPECT_EQ(PlacementOf("ad_inter_closed"), "inter_home");
    EXPECT_EQ(continued, 1);
}

TEST_F(RkMobileAdImplementTest, AnInterstitialTooSoonAfterStartLetsTheGameGoOnAtOnce) {
    RkMobileAdImplement& ads = Make();
    bed.Admob().interstitialReady = true;
    // Two seconds is still inside the front's waiting time after start. The tests that expect a
    // show run to 6 first.
    bed.RunUntilGameTime(2);
    int continued = 0;
    ads.ShowInterstitial("inter_pk_end", [&continued] { ++continued; });
    // The continuation has run before the call returns, with no frame stepped, and the adapter was
    // never asked to show although an ad was ready.
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(bed.Admob().Count("ShowInterstitial"), 0);
    ads.ShowInterstitial("inter_pk_end", nullptr);  // no continuation: nothing to run
}

TEST_F(RkMobileAdImplementTest, TheRewardActionRunsOnlyWhenTheRewardIsEarned) {
    RkMobileAdImplement& ads = Make();
    bed.RunUntilGameTime(6);
    int rewarded = 0;

    bed.Admob().rewardedReady = true;
    ads.ShowRewardedVideo("video_coin_pack", [&rewarded] { ++rewarded; });
    bed.engine.Step();
    // The close reaches analytics with its placement, but the reward action is dropped.
    bed.Admob().Close(SupportedAdTypes::Rewarded);  // closed before the reward
    EXPECT_EQ(rewarded, 0);
    EXPECT_EQ(PlacementOf("ad_reward_closed"), "video_coin_pack");

    // The time given is a point on the game clock, not a further wait. Moving on to 12 leaves a
    // gap between the two shows.
    bed.RunUntilGameTime(12);
    bed.Admob().rewardedReady = true;
    ads.ShowRewardedVideo("video_add_exp", [&rewarded] { ++rewarded; });
    bed.engine.Step();
    bed.Admob().EarnReward();
    // Earning the reward is enough to run the action; the ad has not been closed. The count of 1
    // also shows that the first action did not run late.
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(PlacementOf("ad_reward_receive"), "video_add_exp");
}

TEST_F(RkMobileAdImplementTest, APaidEventIsLoggedWithItsMicroValueAndSentByTheFrontAlone) {
    Make();
    platform::EventLog::Clear();
    AdPaidData paid;
    paid.MicroValue = 1500000;
    // Raising the event directly bypasses the front's own handling of revenue, so what remains is
    // the bridge's part: a log line and no analytics record. If the bridge sent one too, revenue
    // would be counted twice.
    bed.Front().OnPaid.Invoke("Admob", "Interstitial", paid);
    EXPECT_TRUE(engine::Log::Contains("==> Paid Event Admob Interstitial 1500000"));
    EXPECT_TRUE(platform::EventLog::RecordsOf("firebase_analytics").empty());
    // The two values pin the number format: a whole value prints without decimals, as 1500000, and
    // a fraction keeps them, as 0.25.
    paid.MicroValue = 0.25;
    RkMobileAdImplement::HandlePaidImpress("AppLovin", "Rewarded", paid);
    EXPECT_TRUE(engine::Log::Contains("==> Paid Event AppLovin Rewarded 0.25"));
}

TEST_F(RkMobileAdImplementTest, BannerCallsGoToTheFront) {
    RkMobileAdImplement& ads = Make();
    bed.Admob().bannerAvailable = true;
    ads.ShowBanner();
    EXPECT_TRUE(bed.Front().IsBannerOnScreen());
    ads.HideBanner();
    EXPECT_FALSE(bed.Front().IsBannerOnScreen());
    // At least one, because the front may tell a network to hide more than once.
    EXPECT_GE(bed.Admob().Count("HideBanner"), 1);
}

}  // namespace
}  // namespace vestique_test
