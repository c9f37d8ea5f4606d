/*
 * Checks how the ad front picks, hides and restores banners across two fake networks, and how it
 * handles error texts, placements, revenue, native ads and the medium rectangle. A test starts the
 * front with a patched settings asset, sets what each fake answers, calls the front and then reads
 * the fakes' call counts or the log. Timing rules are tested by stepping the engine to either side
 * of a limit. Settings, clock, log and preferences outlive a single call, so the order of the
 * steps within a test matters.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/events/EventLog.h"
#include "tests/ads/front/FrontBed.h"
#include "toolkit/analytics/NqFirebase.h"
#include "toolkit/analytics/NqLevelTracking.h"
#include "toolkit/common/NqCommon.h"
#include "toolkit/common/NqCommonCanvas.h"
#include "toolkit/common/NqCommonPopupLoading.h"

namespace vestique_test {
namespace {

class AdBannerHubTest : public ::testing::Test {
protected:
    void SetUp() override { engine::PlayerPrefs::SetInt("UserConsent", 1); }
    // The patch is merged over the standard asset, so a test names just the settings it changes. A
    // patch passed by a test replaces the default one, debug log included, so tests that read
    // those log lines call this without arguments.
    Advertisements& Start(const nlohmann::json& patch = {{"debugLog", true}}) {
        nlohmann::json asset = FrontBed::Asset();
        asset.merge_patch(patch);
        bed.UseAsset(asset);
        Advertisements& front = bed.StartFront();
        // Set after the front has started, so banners become available once start-up is over.
        bed.Admob().bannerAvailable = bed.AppLovin().bannerAvailable = true;
        return front;
    }
    FrontBed bed;
};

TEST_F(AdBannerHubTest, FailedDisplayFallsToTheNextNetworkUntilNoneIsLeft) {
    Advertisements& front = Start();
    // The fake's answer has three states: false fails the display, true shows it, and an empty
    // value leaves the request open until the test answers.
    bed.Admob().bannerAnswer = false;
    bed.AppLovin().bannerAnswer = true;
    front.ShowBanner();
    EXPECT_EQ(bed.Admob().Count("ShowBanner"), 1);
    EXPECT_EQ(bed.AppLovin().Count("ShowBanner"), 1);
    EXPECT_TRUE(front.IsBannerOnScreen());
    EXPECT_EQ(front.currentBannerAdvertiser, &bed.AppLovin());

    bed.AppLovin().bannerAnswer = false;
    front.ShowBanner();
    EXPECT_FALSE(front.IsBannerOnScreen());
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Info, "No Banners Available"), 1);
    // The first call falls through once, from Admob to AppLovin. The second finds both failing and
    // adds two more, which makes three.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Info, "Banner failed to load -> trying another advertiser"), 3);
}

TEST_F(AdBannerHubTest, HideStopsTheFallback) {
    Advertisements& front = Start();
    // The request stays open so that its failure can arrive after the hide.
    bed.Admob().bannerAnswer.reset();
    front.ShowBanner();
    front.HideBanner();
    // This late failure would normally send the front to the next network. After a hide it must
    // stop there, or a banner would appear that nobody wants.
    bed.Admob().AnswerBanner(false);
    EXPECT_EQ(bed.AppLovin().Count("ShowBanner"), 0);
    EXPECT_TRUE(engine::Log::Contains("Stop Loading Banners"));
    // AppLovin is told to hide although it never showed a banner: the hide does not stop at the
    // network in use.
    EXPECT_EQ(bed.AppLovin().Count("HideBanner"), 1);
}

TEST_F(AdBannerHubTest, BannerComesBackHalfASecondOfRealTimeAfterAFullScreenAd) {
    Advertisements& front = Start();
    bed.Admob().interstitialReady = true;
    front.ShowBanner();
    bed.RunUntilGameTime(6);
    front.ShowInterstitial("inter_home", Advertisements::Action{});
    // With game time frozen the banner can come back only if the delay runs on real time.
    engine::Time::SetTimeScale(0);
    bed.Admob().Close(SupportedAdTypes::Interstitial);
    bed.engine.StepSeconds(0.4f);
    EXPECT_EQ(bed.Admob().Count("ShowBanner"), 1);
    // The first wait ends at 0.4 seconds, before the limit, and this one brings the total to 0.6,
    // past it.
    bed.engine.StepSeconds(0.2f);
    EXPECT_EQ(bed.Admob().Count("ShowBanner"), 2);
    EXPECT_TRUE(engine::Log::Contains("Force Show Banner True"));
    // The time scale is global, so it is put back for the tests that follow.
    engine::Time::SetTimeScale(1);
}

TEST_F(AdBannerHubTest, NoBannerNetworkMeansNoBannerAfterAFullScreenAd) {
    Advertisements& front = Start();
    bed.Admob().interstitialReady = true;
    bed.RunUntilGameTime(6);
    front.ShowInterstitial("inter_home", Advertisements::Action{});
    // A failed show ends the full-screen ad as well. No banner was on before it, so none may come
    // back, even though both networks have one available.
    bed.Admob().FailShow(SupportedAdTypes::Interstitial, "boom");
    bed.engine.StepSeconds(1);
    EXPECT_EQ(bed.Admob().Count("ShowBanner"), 0);
}

TEST_F(AdBannerHubTest, BannerReturnsOnceWithTheConnection) {
    Advertisements& front = Start();
    NqToolKit::NqCommon& common = NqToolKit::NqCommon::Instance();
    // Losing the connection sets the lock and shows nothing.
    common.HandleConnectionResult(NqToolKit::ConnectionResult::NetworkCardDisabled);
    bed.engine.StepFrames(3);
    EXPECT_TRUE(front.isLockReloadBanner);
    EXPECT_EQ(bed.Admob().Count("ShowBanner"), 0);
    // The return of the connection uses up the lock: one banner is shown and the flag is cleared,
    // so later frames do not ask again.
    common.HandleConnectionResult(NqToolKit::ConnectionResult::Working);
    bed.engine.StepFrames(3);
    EXPECT_EQ(bed.Admob().Count("ShowBanner"), 1);
    EXPECT_FALSE(front.isLockReloadBanner);
}

TEST_F(AdBannerHubTest, CollapsibleBannerReloadsOnlyAfterItsInterval) {
    Advertisements& front = Start({{"useAdmobCollapsibleBanner", true},
                                   {"intervalCollapsibleBannerFromStart", 0},
                                   {"intervalBetweenCollapsibleBanner", 5}});
    front.ShowBanner();
    bed.engine.StepSeconds(1);
    // The interval counts as over here, so both networks are told to reload.
    front.ShowBannerCollap();
    EXPECT_EQ(bed.Admob().Count("ForceReloadBanner"), 1);
    EXPECT_EQ(bed.AppLovin().Count("ForceReloadBanner"), 1);
    // Marks now as the last collapsible show, from which the five seconds are counted.
    front.SetTimeShowCollapsibleBanner();
    bed.engine.StepSeconds(3);
    const int shown = bed.Admob().Count("ShowBanner");
    // Three seconds is too soon, so the call falls back to a plain banner: the reload count stays
    // put and the show count goes up by one.
    front.ShowBannerCollap();
    EXPECT_EQ(bed.Admob().Count("ForceReloadBanner"), 1);
    EXPECT_EQ(bed.Admob().Count("ShowBanner"), shown + 1);
    // 3 + 2.1 is 5.1 seconds, just past the interval.
    bed.engine.StepSeconds(2.1f);
    EXPECT_TRUE(front.CanShowCollapsibleBanner());
}

TEST_F(AdBannerHubTest, CollapsibleRuleTable) {
    Advertisements& front = Start();
    struct Case {
        bool use;
        float fromStart;
        float lastShown;
        bool want;
    };
    // The rows are worked out for a game time of about 10. A start interval of 20 is not reached.
    // A last show at 8 is 2 seconds ago, short of 5, while one at 4 is 6 seconds ago and passes.
    bed.RunUntilGameTime(10);
    for (const Case c : {Case{false, 0, 0, false}, Case{true, 0, 0, true}, Case{true, 20, 0, false},
                         Case{true, 0, 8, false}, Case{true, 0, 4, true}}) {
        front.useAdmobCollapsibleBanner = c.use;
        front.intervalCollapsibleBannerFromStart = c.fromStart;
        front.intervalBetweenCollapsibleBanner = 5;
        front.timeShowCollapsibleBanner = c.lastShown;
        EXPECT_EQ(front.CanShowCollapsibleBanner(), c.want) << c.use << " " << c.fromStart << " " << c.lastShown;
    }
}

TEST_F(AdBannerHubTest, BannerHeightFallsBackTo100) {
    Advertisements& front = Start();
    EXPECT_FLOAT_EQ(front.GetBannerHeight(), 100);
    front.ShowBanner();
    // The network's own height counts once it has a banner on screen. Until then layout code gets
    // 100.
    bed.Admob().bannerHeight = 150;
    EXPECT_FLOAT_EQ(front.GetBannerHeight(), 150);
}

TEST(AdErrorMessage, ConvertTable) {
    // The limit is 90 units, so 30 of these 120 characters are cut. An empty text is replaced by a
    // fixed message, and a short one passes unchanged.
    const std::string long120(120, 'x');
    EXPECT_EQ(Advertisements::ConvertErrorMessage(long120), std::string(90, 'x'));
    EXPECT_EQ(Advertisements::ConvertErrorMessage(""), "Value of ErrorMessage is null");
    EXPECT_EQ(Advertisements::ConvertErrorMessage("No fill."), "No fill.");
    // 89 units then a character of two units: it is left out whole, the text stays valid.
    const std::string astral = std::string(89, 'a') + "\xF0\x9F\x98\x80" + "b";
    EXPECT_EQ(Advertisements::ConvertErrorMessage(astral), std::string(89, 'a'));
    // Length is counted in UTF-16 units, not bytes. Each accented letter is one unit but two
    // bytes, so 88 + 2 fills the limit and the third is dropped, although the result is 92 bytes
    // long.
    const std::string accented = std::string(88, 'a') + "\xC3\xA9\xC3\xA9\xC3\xA9";
    EXPECT_EQ(Advertisements::ConvertErrorMessage(accented), std::string(88, 'a') + "\xC3\xA9\xC3\xA9");
}

TEST_F(AdBannerHubTest, HandlersStampPlacementsHideThePopupAndRaiseTheirEvents) {
    Advertisements& front = Start({{"enableLoadingShow", true}, {"timeLoadingShow", 0.5}});
    // The app-open placement is set apart from the interstitial one given later. The last entry in
    // the list proves that the two do not mix.
    front.PositionShowAppOpen("loaing|||start_init_ads");
    bed.Admob().interstitialReady = true;
    std::vector<std::string> seen;
    front.OnInterOpen.Add([&seen](AdEventData& d) { seen.push_back("open:" + d.AdPlacement); });
    front.OnInterClosed.Add([&seen](AdEventData& d) { seen.push_back("closed:" + d.AdPlacement); });
    front.OnAdHide.Add([&seen](SupportedAdTypes t) { seen.push_back("hide:" + NqToolKit::NameOf(t)); });
    front.OnAppOpenLoaded.Add([&seen](AdEventData& d) { seen.push_back("aoa-loaded:" + d.AdPlacement); });
    bed.RunUntilGameTime(6);
    front.ShowInterstitial("inter_pk_end", Advertisements::Action{});
    EXPECT_TRUE(NqToolKit::NqCommon::UI().PopupLoading->IsShowing());
    // Goes past the half second of loading popup set above, so that the ad is due. The popup
    // itself goes away when the ad opens.
    bed.engine.StepSeconds(0.6f);
    bed.Admob().Open(SupportedAdTypes::Interstitial);
    EXPECT_FALSE(NqToolKit::NqCommon::UI().PopupLoading->IsShowing());
    bed.Admob().Close(SupportedAdTypes::Interstitial);
    AdEventData loaded;
    front.HandleAppOpenLoaded(loaded);
    EXPECT_EQ(seen, (std::vector<std::string>{"open:inter_pk_end", "closed:inter_pk_end", "hide:Interstitial",
                                              "aoa-loaded:loaing|||start_init_ads"}));
    AdEventData banner;
    // A banner that already names its placement keeps it; the front does not write its own over
    // it.
    banner.AdPlacement = "Bottom";
    front.HandleBannerLoaded(banner);
    EXPECT_EQ(banner.AdPlacement, "Bottom");
}

TEST_F(AdBannerHubTest, ViewsAndRevenueGoToTheOpenLevelAnalyticsAndAttribution) {
    nlohmann::json asset = FrontBed::Asset();
    bed.UseAsset(asset);
    // The toolkit has to run before the front here, because the level tracking used below comes
    // from it.
    bed.StartToolkit();
    Advertisements& front = bed.StartFront();
    NqToolKit::NqLevelTracking* tracking = NqToolKit::NqFirebase::LevelTracking();
    ASSERT_NE(tracking, nullptr);
    // A level must be open for views and revenue to be booked on it. The log is cleared
    // afterwards, so the level's own events do not disturb the counts.
    tracking->LogLevelStart(3, NqToolKit::LevelTrackingMode::PK, 100, -1);
    platform::EventLog::Clear();
    std::vector<std::string> paid;
    front.OnPaid.Add([&paid](const std::string& network, const std::string& type, const AdPaidData& data) {
        paid.push_back(network + ":" + type + ":" + std::to_string(data.MicroValue));
    });

    bed.Admob().interstitialReady = bed.Admob().rewardedReady = true;
    // Toolkit start-up may already have moved the clock, so the target is at least 6 and in any
    // case later than now.
    bed.RunUntilGameTime(std::max(engine::Time::GameTime(), 5.0f) + 1);
    front.ShowInterstitial("inter_home", Advertisements::Action{});
    bed.Admob().Open(SupportedAdTypes::Interstitial);
    // This is the one payment in the test, which is why a single impression and a single
    // attribution record are expected. 0.25 becomes 250000 micro units, and std::to_string adds
    // the six decimals.
    bed.Admob().Pay(SupportedAdTypes::Interstitial, 0.25);
    bed.Admob().Close(SupportedAdTypes::Interstitial);
    front.ShowRewardedVideo("video_coin_pack", nullptr);
    bed.Admob().Open(SupportedAdTypes::Rewarded);
    bed.Admob().Close(SupportedAdTypes::Rewarded);
    AdEventData banner;
    front.HandleBannerLoaded(banner);
    front.HandNativeShowing();

    const NqToolKit::LevelEvent& record = *tracking->eventLevelPlay();
    EXPECT_EQ(record.interShow, 1);
    EXPECT_EQ(record.videoReward, 1);
    EXPECT_EQ(record.bannerShow, 1);
    EXPECT_EQ(record.nativeShow, 1);
    EXPECT_DOUBLE_EQ(record.revenueInLevel, 0.25);
    EXPECT_EQ(paid, std::vector<std::string>{"Admob:Interstitial:250000.000000"});
    EXPECT_EQ(engine::PlayerPrefs::GetInt("nqkey_totalAdInterView", 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("nqkey_totalAdVideoView", 0), 1);
    int impressions = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& r : platform::EventLog::RecordsOf("firebase_analytics")) impressions += r.name == "ad_impression_admob";
    EXPECT_EQ(impressions, 1);
    EXPECT_EQ(platform::EventLog::RecordsOf("adjust").size(), 1u);
    EXPECT_EQ(platform::EventLog::RecordsOf("adjust").front().name, "ad_revenue");
}

TEST_F(AdBannerHubTest, NativeAccessGoesThroughTheCurrentNetwork) {
    Advertisements& front = Start();
    engine::GameObject& view = bed.engine.CreateObject("Headline");
    // No native network has been chosen yet, so the call just logs an error. The same call after a
    // load reaches Admob.
    front.NativeAdRegisterGameObject(NativeAdComponentType::HeadlineText, view);
    EXPECT_TRUE(engine::Log::Contains("[Error] Current Native Advertiser NULL"));
    front.LoadNativeAd();
    EXPECT_EQ(bed.Admob().Count("LoadNativeAd"), 1);
    EXPECT_FALSE(front.IsNativeAdReady());
    bed.Admob().nativeReady = true;
    // Reading the data also records the placement for native ads, which is checked below.
    const std::optional<NativeAdData> data = front.GetNativeData("native_home");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->HeadlineText, "Admob headline");
    EXPECT_EQ(front.PositionShowNativeAd(), "native_home");
    front.NativeAdRegisterGameObject(NativeAdComponentType::HeadlineText, view);
    EXPECT_EQ(bed.Admob().Count("Register:HeadlineText:Headline"), 1);
    EXPECT_TRUE(front.GetCurrentNativeData());
}

TEST_F(AdBannerHubTest, MediumRectangleHidesForFullScreenAdsAndComesBackAfterAppOpen) {
    Advertisements& front = Start();
    // With no rectangle ready the request is dropped and does not reach the network, so it is
    // missing from the show count further down.
    front.ShowMRec(MrecPosition::TopLeft);
    EXPECT_FALSE(front.IsMrecShowing());
    bed.AppLovin().mrecReady = true;
    front.ShowBanner();
    front.ShowMRec(MrecPosition::TopLeft);
    EXPECT_TRUE(front.IsMrecShowing());
    EXPECT_EQ(front.adsMrecPosition, MrecPosition::TopLeft);

    bed.Admob().appOpenReady = true;
    front.ShowAppOpenAdWithNoConditions("x", nullptr);
    EXPECT_EQ(bed.AppLovin().Count("HideMRec"), 1);
    // The network has hidden the rectangle, yet the front still reports it as showing. That state
    // is what brings it back when the app-open ad closes.
    EXPECT_TRUE(front.IsMrecShowing());
    bed.Admob().Close(SupportedAdTypes::AppOpen);
    EXPECT_EQ(bed.AppLovin().Count("ShowMRec"), 2);
    // It comes back at the bottom centre, not at the top left where it was before.
    EXPECT_EQ(front.adsMrecPosition, MrecPosition::BottomCenter);

    bed.Admob().rewardedReady = true;
    front.ShowRewardedVideo("video_x", nullptr);
    // A rewarded ad, unlike an app-open one, clears the showing state itself.
    EXPECT_FALSE(front.IsMrecShowing());
}

}  // namespace
}  // namespace vestique_test
