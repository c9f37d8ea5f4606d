/*
 * Tests the on-screen debug panel by tapping its controls where they were last drawn. Place builds
 * the panel and steps one frame, so there is a first pass to search; Tap finds a control by its
 * text, taps its middle and steps the frame that answers. Consent and settings must be stored
 * before Place, since they decide whether the panel asks its question or starts the ads. The
 * effects are then read from the fake adapters, the stored preferences and the next drawn pass.
 */
#include <string>

#include <gtest/gtest.h>

#include "ads/samples/TestAds.h"
#include "engine/core/Engine.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/ads/front/FrontBed.h"

namespace vestique_test {
namespace {

using NqToolKit::TestAds;

// The debug panel over the fake networks, tapped through the engine's input as the mouse would.
class TestAdsTest : public ::testing::Test {
protected:
    // Fixed because the button sizes checked in Answer follow from it.
    void SetUp() override { engine::Screen::SetSize(540, 960); }

    TestAds& Place() {
        panel = &TestAds::Build(bed.engine);
        bed.engine.Step();
        return *panel;
    }
    // The named button is on screen now; a tap on its middle is answered in the next frame.
    bool Tap(const std::string& text) {
        // Matches the control's full text in the last drawn pass. A missing control gives false
        // instead of a tap elsewhere, so callers wrap this in ASSERT_TRUE.
        const engine::ImmediateGui::Control* control = panel->LastPass().Find(text);
        if (!control) return false;
        input.Tap(control->area.Center().x, control->area.Center().y);
        bed.engine.Step();
        return true;
    }
    // Tells what the last frame drew: after a flag changes, step a frame before asking.
    bool OnScreen(const std::string& text) const { return panel->LastPass().Find(text) != nullptr; }
    // Returns void because the ASSERT macros need that. A failed one leaves only this function, so
    // the tests that use it do nothing after the call.
    void Answer(const std::string& button, int stored);

    FrontBed bed;
    // Declared after bed because it is built from bed's engine, and so it is also destroyed before
    // it.
    engine::Input input{bed.engine};
    TestAds* panel = nullptr;
};

// The first start: the question and its two answers, before anything starts the ads.
void TestAdsTest::Answer(const std::string& button, int stored) {
    Place();
    // On the 540 x 960 screen the width is a quarter, 540 / 4 = 135, and the height is 960 / 13 =
    // 73.8 cut to 73.
    EXPECT_FLOAT_EQ(panel->buttonWidth, 135);
    EXPECT_FLOAT_EQ(panel->buttonHeight, 73) << "the screen's height in thirteen whole rows";
    EXPECT_TRUE(bed.adapters.empty());
    ASSERT_TRUE(OnScreen(TestAds::CONSENT_QUESTION));
    EXPECT_FALSE(OnScreen("Show Banner"));
    ASSERT_TRUE(Tap(button));
    // Tap has already stepped the frame that takes the answer; this further one lets the start-up
    // finish and the ad controls be drawn.
    bed.engine.Step();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Advertisements::USER_CONSENT_KEY), stored);
    EXPECT_EQ(bed.adapters.size(), 2u);
    EXPECT_FALSE(OnScreen(TestAds::CONSENT_QUESTION));
    EXPECT_TRUE(OnScreen("Show Banner"));
}

TEST_F(TestAdsTest, PersonalizedStoresAnAcceptedConsentAndStartsTheAds) { Answer("Personalized", 1); }

TEST_F(TestAdsTest, RandomStoresADeniedConsentAndStartsTheAds) { Answer("Random", 2); }

TEST_F(TestAdsTest, AStoredConsentStartsTheAdsAndTheControlsReachTheFront) {
    engine::PlayerPrefs::SetInt(Advertisements::USER_CONSENT_KEY, 1);
    Place();
    bed.engine.Step();
    ASSERT_EQ(bed.adapters.size(), 2u);
    bed.Admob().bannerAvailable = true;

    ASSERT_TRUE(Tap("Show Banner"));
    EXPECT_EQ(bed.Admob().Count("ShowBanner"), 1);
    ASSERT_TRUE(Tap("Hide Banner"));
    EXPECT_EQ(bed.Admob().Count("HideBanner"), 1);
    EXPECT_TRUE(panel->bottom);
    // The switch flips the position and shows the banner again, hence the second ShowBanner.
    ASSERT_TRUE(Tap("Switch Banner"));
    EXPECT_FALSE(panel->bottom);
    EXPECT_EQ(bed.Admob().Count("ShowBanner"), 2);
    // The label holds a line break and must match in full. The tap turns the stored 1 into 2, and
    // the network hears Deny while the CCPA value stays Unset.
    ASSERT_TRUE(Tap("Consent:\nFalse"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Advertisements::USER_CONSENT_KEY), 2);
    EXPECT_EQ(bed.AppLovin().Count("UpdateConsent:Deny:Unset"), 1);
    ASSERT_TRUE(Tap("On Screen?"));
}

TEST_F(TestAdsTest, TheInterstitialButtonShowsOnlyWhileOneIsReadyAndItsCloseIsLogged) {
    engine::PlayerPrefs::SetInt(Advertisements::USER_CONSENT_KEY, 1);
    nlohmann::json asset = FrontBed::Asset();
    asset["debugLog"] = true;
    // Replaced before Place, so the front starts with debug logging already on.
    bed.UseAsset(asset);
    Place();
    // Runs past the 5 s interval, so the missing button can only be due to no ad being ready.
    bed.RunUntilGameTime(6);
    EXPECT_FALSE(OnScreen("Show Interstitial"));
    // AdMob ranks first but has nothing ready, so the show has to fall to AppLovin.
    bed.AppLovin().interstitialReady = true;
    bed.engine.Step();
    ASSERT_TRUE(Tap("Show Interstitial"));
    EXPECT_EQ(bed.AppLovin().Count("ShowInterstitial"), 1);
    EXPECT_EQ(bed.Front().PositionShowInterstitial(), TestAds::TEST_PLACEMENT);
    // The adapter reports and runs the close callback within this call, so the log line is checked
    // without another frame.
    bed.AppLovin().Close(SupportedAdTypes::Interstitial);
    EXPECT_TRUE(engine::Log::Contains("Interstitial closed from: AppLovin -> Resume Game "));
}

TEST_F(TestAdsTest, DetailsOfferEachReadyNetworksInterstitialAndEveryBannerNetwork) {
    engine::PlayerPrefs::SetInt(Advertisements::USER_CONSENT_KEY, 1);
    Place();
    bed.RunUntilGameTime(6);
    EXPECT_FALSE(OnScreen("Admob Banner"));
    ASSERT_TRUE(Tap("Show Details"));
    EXPECT_TRUE(panel->showDetails);
    EXPECT_TRUE(OnScreen("Admob Banner"));
    EXPECT_TRUE(OnScreen("AppLovin Banner"));
    // Interstitial buttons depend on the network's ready flag, while the banner buttons above
    // appear with no banner available.
    EXPECT_FALSE(OnScreen("AppLovin Interstitial"));
    bed.AppLovin().interstitialReady = true;
    bed.engine.Step();
    EXPECT_FALSE(OnScreen("Admob Interstitial"));
    ASSERT_TRUE(Tap("AppLovin Interstitial"));
    EXPECT_EQ(bed.AppLovin().Count("ShowInterstitial"), 1);
    // The button names its network, so the other one must not be asked.
    EXPECT_EQ(bed.Admob().Count("ShowInterstitial"), 0);
    ASSERT_TRUE(Tap("AppLovin Banner"));
    // AppLovin's bannerAvailable is still false here, yet the named banner button reaches its
    // ShowBanner.
    EXPECT_EQ(bed.AppLovin().Count("ShowBanner"), 1);
    // The same button closes the details again, and its own frame already draws the panel without
    // them.
    ASSERT_TRUE(Tap("Show Details"));
    EXPECT_FALSE(OnScreen("AppLovin Banner"));
}

}  // namespace
}  // namespace vestique_test
