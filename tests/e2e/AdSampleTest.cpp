/*
 * Checks the ad sample scene twice over: in this process on an engine stepped by hand, and as the
 * built program started through the shell. The fixture resets the shipped game, installs the ad
 * adapters and passes the input's taps to the event system; a test then registers the scene with
 * or without its script, loads it and looks the parts up in the engine. The program test shares
 * nothing with the fixture and judges by exit code, printed text and screenshot.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "tests/e2e/ShippedGame.h"
#include "ads/adapters/AdNetworkAdapters.h"
#include "ads/front/Advertisements.h"
#include "ads/samples/AdSampleScene.h"
#include "ads/samples/AdSampleScript.h"
#include "ads/samples/Implementation.h"
#include "ads/samples/TestAds.h"
#include "ads/views/nqtoolkit/NativeAdPanel.h"
#include "ads/views/rkmobileads/NativeAdPanel.h"
#include "app/scenes/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "platform/testing/PlatformDriver.h"
#include "tests/support/FreshToolkit.h"
#include "tests/support/TempFolder.h"
#include "toolkit/analytics/NqFirebase.h"
#include "toolkit/common/NqCommon.h"
#include "toolkit/common/NqCommonConst.h"

namespace vestique_test {
namespace {

namespace fs = std::filesystem;

// The ad sample scene on the shipped data over the simulated networks, online, with the mouse's taps
// routed to the interface as the window routes them.
class AdSampleTest : public ::testing::Test {
protected:
    void SetUp() override {
        FreshShippedGame();
        NqToolKit::AdNetworkAdapters::Install();
        // The current event system is looked up at each tap, because the scene that brings one is
        // loaded only after SetUp.
        input.Tapped().Add([this](engine::Vector2 at) {
            if (auto* events = engine::EventSystem::Current(engine)) events->Tap(at.x, at.y);
        });
    }
    // Gives null for none and for two or more, so a not-null check on the result also proves that
    // the scene holds exactly one.
    template <typename T>
    T* Only() const {
        const auto found = engine.FindAll<T>(true);
        return found.size() == 1 ? found.front() : nullptr;
    }
    // Null counts as not active, and the object's own flag is asked, not its parents'.
    static bool Active(const engine::GameObject* object) { return object && object->ActiveSelf(); }

    // The input is built from the engine, so the engine must be declared first; it is then also
    // destroyed last.
    engine::Engine engine;
    engine::Input input{engine};
    platform::PlatformDriver driver;
};

TEST_F(AdSampleTest, TheSceneHoldsBothPanelsTheSampleAndTheDebugPanel) {
    GameScenes::RegisterAdSample(engine, false);
    // With a single scene registered, index 0 below can only be the sample.
    ASSERT_EQ(engine.Scenes().SceneCountInBuildSettings(), 1);
    ASSERT_TRUE(engine.Scenes().LoadScene(0));
    EXPECT_EQ(engine.Scenes().GetActiveScene().name, GameScenes::AdSample);

    const engine::GameObject* canvas = engine.Find("AdSampleCanvas");
    ASSERT_TRUE(Active(canvas));
    EXPECT_EQ(canvas->GetComponent<engine::Canvas>()->sortingOrder, NqToolKit::AdSampleLook::CANVAS_SORTING_ORDER);
    for (const char* name : {"Background", "Title", "NqNativeAdPanel", "RkNativeAdPanel", "Implementation",
                             "CoinsText", "ShowBannerButton", "HideBannerButton", "InterstitialButton",
                             "RewardedButton", "AppOpenButton", "TestAds", "EventSystem"}) {
        EXPECT_TRUE(Active(engine.Find(name))) << name;
    }
    EXPECT_EQ(engine.Find("AdSampleScript"), nullptr) << "a person plays it";

    auto* toolkitPanel = Only<NqToolKit::NativeAdPanel>();
    auto* gamePanel = Only<RkMobileAds::NativeAdPanel>();
    ASSERT_NE(toolkitPanel, nullptr);
    ASSERT_NE(gamePanel, nullptr);
    EXPECT_EQ(toolkitPanel->AdsPosition, NqToolKit::AdSampleScene::TOOLKIT_PANEL_PLACEMENT);
    EXPECT_EQ(gamePanel->AdsPosition, NqToolKit::AdSampleScene::GAME_PANEL_PLACEMENT);
    EXPECT_FALSE(toolkitPanel->ListAnim.empty());
    EXPECT_EQ(gamePanel->constCTAText, "INSTALL");
    EXPECT_TRUE(gamePanel->ContentImageMask);
    // Hidden until a native ad is there.
    EXPECT_FALSE(Active(toolkitPanel->ContainerObj.Get()));
    EXPECT_FALSE(Active(gamePanel->ContainerObj.Get()));
    auto* sample = Only<NqToolKit::Implementation>();
    ASSERT_NE(sample, nullptr);
    EXPECT_TRUE(sample->coinsText && sample->intersttialButton && sample->rewardedButton && sample->appOpenButton);
}

TEST_F(AdSampleTest, ScriptedTheScenePlaysItsButtonsFillsThePanelsAndEndsTheRun) {
    GameScenes::RegisterAdSample(engine, true);
    engine.Scenes().LoadScene(0);
    auto* script = Only<NqToolKit::AdSampleScript>();
    auto* toolkitPanel = Only<NqToolKit::NativeAdPanel>();
    ASSERT_NE(script, nullptr);
    ASSERT_NE(toolkitPanel, nullptr);

    // 540 steps are nine seconds at 60 frames a second, the same moment at which the program test
    // takes its screenshot.
    for (int frame = 0; frame < 9 * 60; ++frame) engine.Step();
    EXPECT_TRUE(Active(toolkitPanel->ContainerObj.Get())) << "the first native ad fills the panel";
    EXPECT_EQ(toolkitPanel->HeadLineText->Text(), "Simulated native ad");
    EXPECT_TRUE(Active(Only<RkMobileAds::NativeAdPanel>()->ContainerObj.Get()));

    // The bound of 5400 more frames makes a script that hangs fail at the next check instead of
    // looping for ever.
    for (int frame = 0; frame < 90 * 60 && !engine.QuitRequested(); ++frame) engine.Step();
    ASSERT_TRUE(engine.QuitRequested());
    // This count follows the script's standard list, while the program test spells out 12 taps and
    // 300 coins; a change to the list has to be carried over there by hand.
    EXPECT_EQ(script->TapsMade(), static_cast<int>(NqToolKit::AdSampleScript::Standard().size()));
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning, "[AdSampleScript]"), 0);
    EXPECT_EQ(Only<NqToolKit::Implementation>()->coins, 300);
    // The space at the end belongs to the text searched for.
    EXPECT_TRUE(engine::Log::Contains("Interstitial closed from: Admob -> Resume Game "));
    EXPECT_TRUE(engine::Log::Contains("==> Paid Event Admob AppOpen"));
    EXPECT_TRUE(Advertisements::UserConsentWasSet());
}

TEST(AdSampleProgram, StartedHeadlessWithItsOptionItPlaysItsButtonsAndExitsCleanly) {
    const fs::path program = VESTIQUE_BINARY_DIR "/app/vestique";
    if (!fs::exists(program)) GTEST_SKIP() << "the program is not built";
    TempFolder save;
    // The shipped data, with the internet probe pointed at a local page so the run sends nothing out.
    TempFolder data;
    // The files written next land in this copy, so the source tree's data stays as it is.
    fs::copy(VESTIQUE_SOURCE_DIR "/data", data.Path(), fs::copy_options::recursive);
    // Both streams are temporaries that close at the end of their statement, so the files are
    // complete on disk before the program starts. The second replaces the copied config with a
    // list of one entry: the file scheme followed by the page's absolute path.
    std::ofstream(data / "probe.html") << "<html>ok</html>";
    std::ofstream(data / "ConnectionConfigData.json", std::ios::trunc)
        << R"({"DomainsCheckInternet": ["file://)" << (data / "probe.html").string() << R"("]})";
    const fs::path shot = save / "ad-sample.png";
    // The order of the redirections matters: standard output goes to the file first, then standard
    // error joins it there, so the searches below see both.
    const std::string command = program.string() + " --headless --ad-sample --seconds 120 --data " +
                                data.Path().string() + " --save " + save.Path().string() + " --screenshot-at 9 " +
                                shot.string() + " > " + (save / "out.txt").string() + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream out(save / "out.txt");
    // The extra parentheses around the first iterator keep the line from being read as a function
    // declaration.
    const std::string printed((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
    EXPECT_NE(printed.find("[AdSampleScript] Done: 12 taps, 300 coins"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("is not on screen"), std::string::npos);
    // For a missing file this call throws, which also fails the test.
    EXPECT_GT(fs::file_size(shot), 0u);
}

}  // namespace
}  // namespace vestique_test
