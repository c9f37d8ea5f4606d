/*
 * Tests the sample scene's component against fake networks, from its button clicks to the calls
 * the adapters receive and the analytics events that result. SetUp stores a consent, builds the
 * sample on a canvas and steps frames until the front has created its adapters. The tests then set
 * ready flags, step a frame so the buttons follow, click, and play the network's answer. Results
 * are read from the sample's fields, the adapters' recorded calls, the captured log and the event
 * log.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "ads/samples/Implementation.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/events/EventLog.h"
#include "platform/firebase/SimulatedFirebaseAnalytics.h"
#include "tests/ads/front/FrontBed.h"
#include "toolkit/analytics/NqFirebase.h"
#include "toolkit/remote_config/NqRemoteConfig.h"

namespace vestique_test {
namespace {

using NqToolKit::Implementation;
using NqToolKit::SupportedAdvertisers;

int Sent(const std::string& name) {
    const auto records = platform::EventLog::RecordsOf(platform::SimulatedFirebaseAnalytics::EVENT_SERVICE);
    return static_cast<int>(
        std::count_if(records.begin(), records.end(), [&name](const auto& record) { return record.name == name; }));
}

// The sample placed on a canvas over the fake networks, started as the sample scene starts it: the
// analytics module first, then the ad front once the remote fetch is done.
class ImplementationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Stored before the sample is built, so the front starts with an accepted consent.
        engine::PlayerPrefs::SetInt(Advertisements::USER_CONSENT_KEY, 1);
        engine::GameObject& canvas = bed.engine.CreateObject<engine::RectTransform>("Canvas");
        canvas.AddComponent<engine::Canvas>();
        sample = &Implementation::Build(canvas.GetTransform(), Implementation::Look{});
        // An adapter in the map shows that the front has started, which follows the remote fetch.
        // The limit of 900 frames keeps a start that never comes from hanging the test.
        for (int frame = 0; frame < 900 && bed.adapters.empty(); ++frame) bed.engine.Step();
        bed.engine.Step();
    }

    // Plays one rewarded video from ready to closed. With earned false the ad is shown and closed
    // but the front is told that no reward is due.
    void WatchRewarded(bool earned) {
        bed.Admob().rewardedReady = true;
        // The button follows availability frame by frame, so it needs this step before the click
        // counts.
        bed.engine.Step();
        sample->rewardedButton->Click();
        if (earned) {
            bed.Admob().EarnReward();
        } else if (bed.Admob().rewardAction) {
            // The fake's EarnReward only ever passes true, so the refusal is handed straight to
            // the stored callback.
            bed.Admob().rewardAction(false);
        }
        bed.Admob().Close(SupportedAdTypes::Rewarded);
        bed.engine.Step();
    }

    FrontBed bed;
    Implementation* sample = nullptr;
};

TEST_F(ImplementationTest, TheSampleStartsTheAnalyticsModuleAndThenTheAdFront) {
    EXPECT_TRUE(engine::Log::Contains("Firebase Initialized Success True"));
    EXPECT_TRUE(engine::Log::Contains("==> Get Config Runtime 0"));
    // An ASSERT, because Admob() below dereferences the map's entry and must not run without it.
    ASSERT_EQ(bed.adapters.size(), 2u);
    EXPECT_EQ(bed.Admob().Count("InitializeAds"), 1);
    EXPECT_EQ(sample->coinsText->Text(), "0");
}

TEST_F(ImplementationTest, EachFullScreenButtonIsInteractableExactlyWhileItsKindIsReady) {
    bed.engine.Step();
    EXPECT_FALSE(sample->intersttialButton->Interactable());
    EXPECT_FALSE(sample->rewardedButton->Interactable());
    EXPECT_FALSE(sample->appOpenButton->Interactable());
    // The ready ads sit on different networks: a button needs its kind ready on one of them, not
    // on both.
    bed.AppLovin().interstitialReady = true;
    bed.Admob().appOpenReady = true;
    bed.engine.Step();
    EXPECT_TRUE(sample->intersttialButton->Interactable());
    EXPECT_FALSE(sample->rewardedButton->Interactable());
    EXPECT_TRUE(sample->appOpenButton->Interactable());
}

TEST_F(ImplementationTest, CoinsComeFromCompletedRewardedVideosOnly) {
    // Three earned videos make 300 coins, so each is worth 100.
    for (int video = 0; video < 3; ++video) WatchRewarded(true);
    EXPECT_EQ(sample->coins, 300);
    EXPECT_EQ(sample->coinsText->Text(), "300");
    // The fourth video is shown but not earned. It adds no coins, yet it still adds its two
    // call-show events, which makes 4 x 2 = 8 below.
    WatchRewarded(false);
    EXPECT_EQ(sample->coinsText->Text(), "300");
    EXPECT_EQ(bed.Front().PositionShowRewarded(), Implementation::REWARDED_PLACEMENT);
    // The sample's own call-show step, then the network's, each one analytics event.
    EXPECT_EQ(Sent("ad_reward_call_show"), 8);
    // Three and not four, as the unearned video never reaches EarnReward.
    EXPECT_EQ(Sent("ad_reward_receive"), 3);
}

TEST_F(ImplementationTest, APaidEventIsLoggedWithItsMicroValueAndReportedAsAnImpression) {
    engine::Log::ClearCaptured();
    // 0.0015 becomes 1500 in the adapter's micro value, the number expected in the log line.
    bed.Admob().Pay(SupportedAdTypes::Interstitial, 0.0015);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Info, "==> Paid Event Admob Interstitial 1500"), 1);
    // One impression from the front's revenue report, one from the sample.
    EXPECT_EQ(Sent("ad_impression_admob"), 2);
}

TEST_F(ImplementationTest, TheOtherButtonsReachTheFront) {
    bed.Admob().bannerAvailable = true;
    bed.engine.Find("ShowBannerButton")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(bed.Admob().Count("ShowBanner"), 1);
    bed.engine.Find("HideBannerButton")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(bed.Admob().Count("HideBanner"), 1);

    // Passes the front's interval of 5 s, which would otherwise hold back the interstitial.
    bed.RunUntilGameTime(6);
    bed.Admob().interstitialReady = true;
    bed.Admob().appOpenReady = true;
    bed.engine.Step();
    sample->intersttialButton->Click();
    EXPECT_EQ(bed.Admob().Count("ShowInterstitial"), 1);
    bed.Admob().Close(SupportedAdTypes::Interstitial);
    // The interstitial was shown at about 6 s, so 12 s again leaves more than the 5 s interval
    // before the next full-screen ad.
    bed.RunUntilGameTime(12);
    bed.Admob().appOpenReady = true;
    bed.engine.Step();
    sample->appOpenButton->Click();
    EXPECT_EQ(bed.Admob().Count("ShowAppOpenAd"), 1);
    EXPECT_EQ(bed.Front().PositionShowAppOpen(), Implementation::APP_OPEN_PLACEMENT);
}

TEST_F(ImplementationTest, ADestroyedSampleNoLongerHearsTheFront) {
    // The adapters and the front live on; only the sample goes. The frame after it lets the
    // destruction take effect before any event is sent.
    bed.engine.Destroy(sample->GetGameObject());
    bed.engine.Step();
    // Cleared here so that the count below sees only lines written after the sample has gone.
    engine::Log::ClearCaptured();
    bed.Admob().Pay(SupportedAdTypes::Interstitial, 0.0015);
    bed.Admob().Open(SupportedAdTypes::Interstitial);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Info, "==> Paid Event"), 0);
    EXPECT_EQ(Sent("ad_impression_admob"), 1) << "only the front's own report";
    // The front did handle this open, so zero shows that the event is sent by the sample and not
    // by the front.
    EXPECT_EQ(Sent("ad_inter_open"), 0);
}

}  // namespace
}  // namespace vestique_test
