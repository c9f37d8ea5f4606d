/*
 * Tests the drawn full-screen ads, banners and consent form along the path a player uses: a driver
 * puts something up, the engine is stepped, the layout is read by object name, and taps go through
 * the event system. Install must come before any lookup, since it sets the layout that Find
 * searches. The one screen serves both ad networks, and with it in place a full-screen ad or a
 * form stays until the player answers. Pictures are written for viewing and are not compared with
 * anything.
 */
#include "platform/window/SimulatedAdScreen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/PngFile.h"
#include "engine/render/SdlRenderContext.h"
#include "engine/render/SdlSurface.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRenderPass.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "platform/applovin/AppLovinDriver.h"
#include "platform/testing/PlatformDriver.h"

namespace platform {
namespace {

using Kind = FullScreenAd::Kind;

class SimulatedAdScreenTest : public ::testing::Test {
protected:
    SimulatedAdScreenTest() {
        engine.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    }

    SimulatedAdScreen& Install() {
        auto& screen = SimulatedAdScreen::Install(engine);
        layout = &screen.GetGameObject();
        return screen;
    }
    // The ad is held, as the ad front holds the ad it shows.
    void LoadAndShow(Kind kind) {
        std::shared_ptr<FullScreenAd>& loaded = held;
        driver.MobileAds().LoadFullScreen(kind, "unit", {}, [&](std::shared_ptr<FullScreenAd> ad, const AdError*) {
            loaded = std::move(ad);
        });
        engine.Step();
        // A failed ASSERT_TRUE here leaves only this helper; the test body goes on.
        ASSERT_TRUE(loaded);
        loaded->OnClosed.Add([this] { seen.push_back("closed"); });
        // Passed whatever the kind, so an interstitial that paid a reward would show up in seen.
        loaded->Show([this] { seen.push_back("reward"); });
        // The first step opens the ad; the second gives the ad screen a frame in which it is
        // already up.
        engine.Step();
        engine.Step();
    }
    engine::GameObject* Find(const std::string& name) const {
        // The true takes in inactive objects as well. Without it Find would return null for a
        // hidden panel, and Shows could not answer false.
        for (auto* rect : layout->GetComponentsInChildren<engine::RectTransform>(true)) {
            if (rect->GetGameObject().Name() == name) return &rect->GetGameObject();
        }
        return nullptr;
    }
    std::string Text(const std::string& name) const {
        // The name must exist in the layout. An object without a label gives an empty text.
        const auto* label = Find(name)->GetComponent<engine::Label>();
        return label ? label->Text() : "";
    }
    bool Shows(const std::string& name) const { return Find(name)->ActiveInHierarchy(); }
    void WritePicture(const std::string& name) {
        engine::SdlSurface frame(engine::Screen::Width(), engine::Screen::Height());
        engine::SdlRenderContext context(*frame.Get());
        context.Clear({0.3f, 0.5f, 0.4f, 1.0f});
        // Draws only the platform overlay, over the plain colour set above.
        engine::UiRenderPass(engine, engine::UiRenderPass::Layer::PlatformOverlay).Render(context);
        engine::Texture2D picture(frame.Width(), frame.Height());
        picture.CopyFrom(frame, {0, 0, static_cast<float>(frame.Width()), static_cast<float>(frame.Height())}, 0, 0);
        const auto folder = std::filesystem::path(VESTIQUE_BINARY_DIR) / "artifacts";
        std::filesystem::create_directories(folder);
        engine::PngFile::Write((folder / name).string(), picture);
    }
    // A tap where the object is drawn, through the event system as the window delivers it.
    void TapOn(const std::string& name) {
        const engine::Rect at = Find(name)->GetComponent<engine::RectTransform>()->WorldRect();
        // WorldRect has y growing up from the bottom, while Tap counts down from the top, so y is
        // turned over: on a 1280 high screen a centre at 1200 is tapped at 80.
        engine::EventSystem::Current(engine)->Tap(at.Center().x, static_cast<float>(engine::Screen::Height()) - at.Center().y);
        engine.Step();
    }

    // Declared first, so it is built before the drivers and destroyed after them and the held ad.
    engine::Engine engine;
    PlatformDriver driver;
    AppLovinDriver appLovin;
    engine::GameObject* layout = nullptr;
    std::shared_ptr<FullScreenAd> held;
    std::vector<std::string> seen;
};

TEST_F(SimulatedAdScreenTest, ARewardedAdCoversTheScreenUntilItsCountdownRunsOutAndThePlayerClosesIt) {
    Install();
    LoadAndShow(Kind::Rewarded);
    ASSERT_TRUE(Shows("FullScreenAd"));
    EXPECT_EQ(Text("Network"), "Simulated Network");
    EXPECT_EQ(Text("Kind"), "Rewarded ad");
    EXPECT_EQ(Text("Countdown"), "Reward in 5 s");

    // Taps before the end of the countdown close nothing, and nothing under the cover gets them.
    bool underneath = false;
    engine::GameObject& game = engine.CreateObject<engine::RectTransform>("GameCanvas");
    game.AddComponent<engine::Canvas>();
    engine::GameObject& play = engine.CreateObject<engine::RectTransform>("Play", &game.GetTransform());
    // Fills the whole canvas, so a tap on Close that got through the cover would land on this
    // button.
    dynamic_cast<engine::RectTransform&>(play.GetTransform()).StretchToParent();
    play.AddComponent<engine::Image>();
    play.AddComponent<engine::Button>().AddListener([&underneath] { underneath = true; });
    WritePicture("ad_rewarded.png");
    // 3 of the 5 seconds are gone, so the tap on Close comes about 2 seconds early.
    engine.StepSeconds(3.0f);
    TapOn("Close");
    EXPECT_NE(driver.MobileAds().OnScreen(), nullptr);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Text("Countdown"), "Reward in 2 s");

    // 3.0 and 2.5 make 5.5 seconds, past the 5 of the countdown.
    engine.StepSeconds(2.5f);
    EXPECT_EQ(Text("Countdown"), "Reward earned");
    TapOn("Close");
    EXPECT_EQ(seen, (std::vector<std::string>{"reward", "closed"}));
    EXPECT_EQ(driver.MobileAds().OnScreen(), nullptr);
    EXPECT_FALSE(Shows("FullScreenAd"));
    EXPECT_FALSE(underneath);
}

TEST_F(SimulatedAdScreenTest, AnInterstitialClosesAtOnceWithoutAReward) {
    Install();
    LoadAndShow(Kind::Interstitial);
    engine.StepSeconds(30.0f);
    ASSERT_NE(driver.MobileAds().OnScreen(), nullptr) << "waits for the player however long";
    EXPECT_EQ(Text("Kind"), "Interstitial ad");
    TapOn("Close");
    EXPECT_EQ(seen, std::vector<std::string>{"closed"});
}

TEST_F(SimulatedAdScreenTest, TheSecondNetworksAdWaitsForThePlayerToo) {
    Install();
    SimulatedAppLovinSdk& sdk = appLovin.Sdk();
    sdk.ScriptLoad(AppLovinAdKind::Interstitial, {.networkName = "Second Network"});
    sdk.LoadAd(AppLovinAdKind::Interstitial, "unit");
    engine.StepSeconds(0.5f);
    sdk.ShowAd(AppLovinAdKind::Interstitial, "unit", "");
    engine.StepSeconds(20.0f);
    ASSERT_TRUE(sdk.IsShowingAd()) << "its scripted five seconds do not close it";
    EXPECT_EQ(Text("Network"), "Second Network");
    TapOn("Close");
    engine.Step();
    EXPECT_FALSE(sdk.IsShowingAd());
    EXPECT_FALSE(Shows("FullScreenAd"));
}

TEST_F(SimulatedAdScreenTest, ABannerIsDrawnAtItsPositionAndSize) {
    engine::Screen::SetSize(720, 1280);
    Install();
    auto banner = driver.MobileAds().CreateBanner("unit", AdSize::Banner(), AdPosition::Top);
    banner->LoadAd({});
    engine.Step();
    engine.Step();
    ASSERT_TRUE(Shows("Banner"));
    WritePicture("banner.png");
    const engine::Rect at = Find("Banner")->GetComponent<engine::RectTransform>()->WorldRect();
    // Ad sizes are given in dp and drawn in pixels. At a density of 2, for example, the 320 by 50
    // banner would cover 640 by 100.
    const float density = 720.0f / SimulatedMobileAds::SCREEN_WIDTH_DP;
    EXPECT_FLOAT_EQ(at.width, 320 * density);
    EXPECT_FLOAT_EQ(at.height, 50 * density);
    // The top edge of a 1280 high screen is y 1280, since y grows upwards; 360 is the middle of
    // its 720 width.
    EXPECT_FLOAT_EQ(at.YMax(), 1280.0f);
    EXPECT_FLOAT_EQ(at.Center().x, 360.0f);
    banner->Hide();
    engine.Step();
    EXPECT_FALSE(Shows("Banner"));
}

TEST_F(SimulatedAdScreenTest, TheConsentFormWaitsForThePlayersAnswer) {
    Install();
    ConsentScript script;
    script.inEea = true;
    driver.Consent().SetScript(script);
    driver.Consent().Update({}, {});
    engine.Step();
    std::shared_ptr<ConsentForm> form;
    driver.Consent().LoadForm([&](std::shared_ptr<ConsentForm> f, const FormError*) { form = std::move(f); });
    engine.Step();
    ASSERT_TRUE(form);
    bool dismissed = false;
    form->Show([&dismissed](const FormError*) { dismissed = true; });
    engine.StepSeconds(10.0f);
    EXPECT_FALSE(dismissed);
    EXPECT_TRUE(Shows("ConsentForm"));
    WritePicture("consent_form.png");
    TapOn("DoNotConsent");
    EXPECT_TRUE(dismissed);
    // StoredChoice is an optional, and an empty one does not equal false, so this proves that the
    // refusal was stored.
    EXPECT_EQ(driver.Consent().StoredChoice(), false);
    // The status tells that the player has answered, not what the answer was: it is Obtained after
    // a refusal too.
    EXPECT_EQ(driver.Consent().GetConsentStatus(), ConsentStatus::Obtained);
    EXPECT_FALSE(Shows("ConsentForm"));
}

}  // namespace
}  // namespace platform
