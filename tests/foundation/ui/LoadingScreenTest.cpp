/*
 * Checks the loading overlay: how it is built, how it hides and restores the ad banner, and how
 * its label and icons animate. Showing or hiding the overlay starts a delay of half a second in
 * game time, and the banner call is made on whatever bridge exists when that delay ends. The tests
 * step the engine to either side of that moment and compare the calls recorded by the bridge. The
 * overlay's own view times are kept shorter than the delay, so a hidden overlay still has a call
 * pending.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Lifecycle.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/ui/LoadingScreen.h"
#include "tests/foundation/ui/UiFixture.h"

namespace {

using Calls = std::vector<std::string>;

class LoadingScreenTest : public UiFixture {
protected:
    // The overlay as the boot scene builds it, its view given show and hide times.
    LoadingScreen& MakeOverlay() {
        // Build makes the overlay with its view, so the times can only be set afterwards. At 0.2 s
        // both transitions end before the 0.5 s banner delay.
        LoadingScreen& overlay = LoadingScreen::Build(engine);
        engine::UiView& view = *overlay.GetComponent<engine::UiView>();
        view.showDuration = 0.2f;
        view.hideDuration = 0.2f;
        return overlay;
    }

    // Call it after Enter. The holder is kept across scene loads and points to the fixture's own
    // bridge, so the recorded calls can be read without going through the holder.
    void WithBridge() {
        holder = &engine.CreateObject("MainController").AddComponent<FakeAdHolder>();
        engine::DontDestroyOnLoad(holder->GetGameObject());
        holder->bridge = &bridge;
    }

    // Each icon as lit (1) or not (0).
    std::string Icons(const LoadingScreen& overlay) const {
        std::string lit;
        for (const auto& icon : overlay.icons) lit += icon->Picture() == "LoadingIconOn" ? '1' : '0';
        return lit;
    }

    RecordingAdBridge bridge;
    // Null until WithBridge runs, which stands for a game without its start-up object.
    FakeAdHolder* holder = nullptr;
};

TEST_F(LoadingScreenTest, BuiltAsAHiddenKeptCanvasAboveTheScreensWithTheLabelAndFourIcons) {
    Enter("Main");
    LoadingScreen& overlay = LoadingScreen::Build(engine);
    engine::GameObject& object = overlay.GetGameObject();
    EXPECT_EQ(object.Name(), "LoadingScreen");
    EXPECT_FALSE(object.ActiveSelf());
    // Belonging to the persistent scene is what lets the overlay stay up while another scene
    // replaces the current one.
    EXPECT_EQ(object.Scene(), engine::Engine::kPersistentScene);
    ASSERT_NE(object.GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(object.GetComponent<engine::Canvas>()->sortingOrder, 1000);
    ASSERT_NE(overlay.loadingText.Get(), nullptr);
    EXPECT_EQ(overlay.loadingText->Text(), "Loading");
    EXPECT_EQ(overlay.icons.size(), 4u);
    EXPECT_EQ(Icons(overlay), "0000");
    EXPECT_NE(object.GetTransform().Find("Backdrop"), nullptr);
}

TEST_F(LoadingScreenTest, ShowingHidesTheBannerHalfASecondLaterAndHidingShowsItAgain) {
    Enter("Main");
    WithBridge();
    LoadingScreen& overlay = MakeOverlay();
    overlay.Show(false);
    EXPECT_TRUE(overlay.GetGameObject().ActiveSelf());
    engine.StepSeconds(0.4f, 0.1f);
    EXPECT_TRUE(bridge.calls.empty());
    // The second Show must neither restart the delay nor queue another call. At 0.4 + 0.2 = 0.6 s
    // the first delay has ended, and the list holds exactly one HideBanner, even a second later.
    overlay.Show(false);  // already showing: stops at once
    engine.StepSeconds(0.2f, 0.1f);
    EXPECT_EQ(bridge.calls, Calls{"HideBanner"});
    engine.StepSeconds(1.0f, 0.1f);
    EXPECT_EQ(bridge.calls, Calls{"HideBanner"});

    overlay.Hide();
    engine.StepSeconds(0.4f, 0.1f);
    EXPECT_EQ(bridge.calls, Calls{"HideBanner"});
    // The overlay went inactive after 0.2 s, yet ShowBanner still comes at 0.5 s. The delayed call
    // must not depend on the overlay's object staying active.
    EXPECT_FALSE(overlay.GetGameObject().ActiveSelf());
    engine.StepSeconds(0.2f, 0.1f);
    EXPECT_EQ(bridge.calls, (Calls{"HideBanner", "ShowBanner"}));
}

TEST_F(LoadingScreenTest, BannerCallsAreSkippedWhileTheBridgeIsAbsentAndMadeOnceItExists) {
    Enter("Main");
    LoadingScreen& overlay = MakeOverlay();
    overlay.Show(false);  // no start-up object at all
    engine.StepSeconds(0.6f, 0.1f);
    overlay.Hide();
    WithBridge();
    holder->bridge = nullptr;  // the start-up object before the remote configuration is done
    engine.StepSeconds(0.6f, 0.1f);
    EXPECT_TRUE(bridge.calls.empty());

    overlay.Show(false);
    engine.StepSeconds(0.3f, 0.1f);
    // The bridge is looked up when the call is due and not when Show runs. It appears at 0.3 s,
    // and the call at 0.5 s finds it.
    holder->bridge = &bridge;  // made before the delayed call is due
    engine.StepSeconds(0.3f, 0.1f);
    EXPECT_EQ(bridge.calls, Calls{"HideBanner"});
}

TEST_F(LoadingScreenTest, HidingAHiddenOverlayInTheBattleOnlySwitchesTheDimmerOff) {
    Enter("Gameplay");
    WithBridge();
    LoadingScreen& overlay = MakeOverlay();
    overlay.Hide();
    // Well past the delay, so an empty list means that hiding a hidden overlay never scheduled
    // ShowBanner.
    engine.StepSeconds(1.0f, 0.1f);
    EXPECT_EQ(battleScreen->off, 1);
    EXPECT_TRUE(bridge.calls.empty());

    overlay.Show(true);
    EXPECT_EQ(battleScreen->on, 1);
    overlay.Show(true);  // the overlay's own show stops before the dimmer
    EXPECT_EQ(battleScreen->on, 1);
}

TEST_F(LoadingScreenTest, TheBannerCallWaitsWhileTheGameIsPaused) {
    Enter("Main");
    WithBridge();
    LoadingScreen& overlay = MakeOverlay();
    overlay.Show(false);
    engine::Time::SetTimeScale(0.0f);
    // Two seconds pass in real time but none in game time, so the delay has not moved. It needs
    // the 0.6 s after the time scale is restored.
    engine.StepSeconds(2.0f, 0.1f);
    EXPECT_TRUE(bridge.calls.empty());
    engine::Time::SetTimeScale(1.0f);
    engine.StepSeconds(0.6f, 0.1f);
    EXPECT_EQ(bridge.calls, Calls{"HideBanner"});
}

// The icons change every 0.2 s through five states, from none lit to four, and repeat after 1 s.
// The dots change every 0.5 s and repeat after 1.5 s. The opening 0.01 s step keeps each check
// just past a change: at 0.81 s four icons are lit and the label is on its second dot.
TEST_F(LoadingScreenTest, LabelCyclesItsDotsAndTheIconsLightInTurn) {
    Enter("Main");
    LoadingScreen& overlay = MakeOverlay();
    overlay.Show(false);
    engine.Step(0.01f);  // starts: the first step of each sequence
    EXPECT_EQ(overlay.loadingText->Text(), "Loading.");
    EXPECT_EQ(Icons(overlay), "0000");
    engine.StepSeconds(0.2f, 0.01f);
    EXPECT_EQ(Icons(overlay), "1000");
    engine.StepSeconds(0.6f, 0.01f);  // 0.81 s
    EXPECT_EQ(Icons(overlay), "1111");
    EXPECT_EQ(overlay.loadingText->Text(), "Loading..");
    engine.StepSeconds(0.2f, 0.01f);  // 1.01 s: icons begin again
    EXPECT_EQ(Icons(overlay), "0000");
    EXPECT_EQ(overlay.loadingText->Text(), "Loading...");
    engine.StepSeconds(0.5f, 0.01f);  // 1.51 s: dots begin again
    EXPECT_EQ(overlay.loadingText->Text(), "Loading.");
}

}  // namespace
