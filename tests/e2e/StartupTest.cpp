/*
 * Checks the start of the game in two ways: in process, by stepping the registered scenes headless
 * from Boot through Loading to Main, and as a built program run through the shell. The in-process
 * tests share a fixture that resets global state, sets a remote value and loads scene 0, after
 * which time moves only when a test steps frames. They then read the active scene, the log, the
 * recorded events and the live objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/e2e/ShippedGame.h"
#include "tests/support/FreshToolkit.h"
#include "ads/front/Advertisements.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/net/ScriptedWebClient.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "foundation/app/AudioManager.h"
#include "foundation/app/MainController.h"
#include "foundation/app/SceneChanger.h"
#include "app/scenes/GameScenes.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/core/EventDispatcher.h"
#include "foundation/ui/LoadingScreen.h"
#include "platform/events/EventLog.h"
#include "platform/testing/PlatformDriver.h"
#include "tests/support/TempFolder.h"
#include "toolkit/analytics/NqFirebase.h"
#include "toolkit/common/NqCommon.h"
#include "toolkit/common/NqCommonConfig.h"
#include "toolkit/common/NqCommonConst.h"

namespace vestique_test {
namespace {

std::vector<std::string> Events() {
    std::vector<std::string> names;
    for (const auto& record : platform::EventLog::RecordsOf("firebase_analytics")) names.push_back(record.name);
    return names;
}

int IndexOf(const std::vector<std::string>& names, const std::string& name) {
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

// The real scenes of the build, started headless on the shipped data as a first run, online.
class StartupTest : public ::testing::Test {
protected:
    // The order matters: global state is reset first, then the remote value is set and the scenes
    // registered, all before scene 0 loads and start-up code can look for them.
    void SetUp() override {
        FreshShippedGame();
        driver.RemoteConfig().SetServerValues({{"level_start_show_inter_type1", "3"}});
        GameScenes::Register(engine);
        engine.Scenes().LoadScene(0);
    }
    std::string Active() { return engine.Scenes().GetActiveScene().name; }
    bool StepUntil(const std::function<bool()>& condition, float seconds) {
        // The qualified name is needed: inside the class, a plain StepUntil finds this
        // two-argument member and hides the free function that takes the engine.
        return vestique_test::StepUntil(engine, condition, seconds);
    }

    // Members are destroyed in reverse order, so the driver goes before the engine.
    engine::Engine engine;
    platform::PlatformDriver driver;
};

TEST_F(StartupTest, BootLoadingAndTheAppOpenWaitLeadIntoTheHomeScene) {
    EXPECT_EQ(Active(), "Boot");
    ASSERT_NE(MainController::Instance(), nullptr);
    ASSERT_TRUE(StepUntil([this] { return Active() == "Loading"; }, 1));
    EXPECT_TRUE(engine::Log::Contains("Init Main Controller"));
    // The catalogue shows the overlay when it starts.
    LoadingScreen* overlay = AssetsManager::Instance().loadingScreen.Get();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->GetGameObject().ActiveSelf());

    ASSERT_TRUE(StepUntil([] { return MainController::Instance()->adsController() != nullptr; }, 10));
    const float fetchedAt = engine::Time::GameTime();
    EXPECT_TRUE(engine::Log::Contains("======> Call Init Ads"));
    // Still -1 here, although the ads controller exists: the server's 3 is expected only after a
    // further 1.05 s of game time, so this pair of checks shows the value arriving late.
    EXPECT_EQ(MainController::Instance()->LevelShowVideoAdBattle, -1);
    // The result is ignored because the wait is on the game clock; the 2 s limit, 120 frames, only
    // stops the loop if that clock stands still.
    StepUntil([&] { return engine::Time::GameTime() >= fetchedAt + 1.05f; }, 2);
    EXPECT_EQ(MainController::Instance()->LevelShowVideoAdBattle, 3);
    EXPECT_TRUE(engine::Log::Contains("==========> level_start_show_inter_test = 3"));

    // No ad network: the app-open wait runs out over the loading screen, then the home scene comes.
    StepUntil([&] { return engine::Time::GameTime() >= fetchedAt + 5.0f; }, 6);
    EXPECT_EQ(Active(), "Loading");
    // Loading must still be active about 5 s after the fetch, and Main must come within 120 more
    // frames but later than 5.5 s. The change is thus held to a window of roughly 5.5 to 7 s.
    ASSERT_TRUE(StepUntil([this] { return Active() == "Main"; }, 2));
    EXPECT_GT(engine::Time::GameTime(), fetchedAt + 5.5f);
    EXPECT_EQ(engine.Scenes().GetActiveScene().buildIndex, 2);

    const std::vector<std::string> events = Events();
    for (const char* name : {"loading_start", "campaign_first_open", "campaign_session_1",
                             "general_user_active", "loading_end"}) {
        EXPECT_GE(IndexOf(events, name), 0) << name;
    }
    // IndexOf gives -1 for a missing name, which would pass this comparison for loading_start; the
    // loop above rules that out by requiring an index of at least 0.
    EXPECT_LT(IndexOf(events, "loading_start"), IndexOf(events, "loading_end"));

    // The home lifts the overlay after its set-up time.
    EXPECT_NE(engine.Find("MainManager"), nullptr);
    // A condition that never holds makes this a plain wait of about 78 frames. The overlay pointer
    // was taken during Loading and is read again afterwards, so the overlay object has to outlive
    // the change to Main.
    StepUntil([] { return false; }, 1.3f);
    EXPECT_FALSE(overlay->GetGameObject().ActiveSelf());
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "Exception"), 0);
}

TEST_F(StartupTest, ThePersistentObjectsLiveOnInTheHomeScene) {
    ASSERT_TRUE(StepUntil([this] { return Active() == "Main"; }, 15));
    EXPECT_TRUE(SceneChanger::HasInstance());
    EXPECT_TRUE(AssetsManager::HasInstance());
    EXPECT_TRUE(AudioManager::HasInstance());
    EXPECT_TRUE(EventDispatcher::HasInstance());
    for (const char* name : {"MainController", "NqFirebase", "NqCommon", "MobieAdsScripts"}) {
        EXPECT_NE(engine.Find(name), nullptr) << name;
    }
    EXPECT_NE(NqToolKit::NqFirebase::RemoteConfig(), nullptr);
    // Counted here and again after Main is loaded a second time: returning to a scene must not
    // leave a second controller beside the persistent one.
    EXPECT_EQ(engine.FindAll<MainController>().size(), 1u);

    // Goes through SceneChanger, not the engine's scene manager, because the history checked below
    // is its own. The new scene is expected to be active as soon as the call returns, with no
    // frame stepped.
    SceneChanger::Instance().LoadScene("SelfCare");
    EXPECT_EQ(Active(), "SelfCare");
    SceneChanger::Instance().LoadScene("Main");
    // The home read its previous scene when it started, dropping its own entry.
    EXPECT_EQ(SceneChanger::Instance().sceneHistory.back(), "SelfCare");
    EXPECT_EQ(engine.FindAll<MainController>().size(), 1u);
}

TEST(StartupProgram, RunsHeadlessForSomeFramesAndExitsCleanly) {
    const std::filesystem::path program = VESTIQUE_BINARY_DIR "/app/vestique";
    if (!std::filesystem::exists(program)) GTEST_SKIP() << "the program is not built";
    TempFolder save;
    // The shipped data, with the internet probe pointed at a closed local port so the run sends nothing out.
    TempFolder data;
    // Works on a copy because the next statement replaces a whole configuration file, which must
    // not happen to the source tree's data.
    std::filesystem::copy(VESTIQUE_SOURCE_DIR "/data", data.Path(), std::filesystem::copy_options::recursive);
    std::ofstream(data / "ConnectionConfigData.json", std::ios::trunc)
        << R"({"DomainsCheckInternet": ["http://127.0.0.1:9/"]})";
    const std::string command = program.string() + " --headless --frames 500 --data " + data.Path().string() +
                                " --save " + save.Path().string() + " > " + (save / "out.txt").string() + " 2>&1";
    // Zero means the shell ran and the program exited with 0; a crash or an error code gives
    // another value. The call blocks until the end, so the files read below are complete.
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(std::filesystem::exists(save / "events.jsonl"));
    std::ifstream out(save / "out.txt");
    const std::string printed((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
    EXPECT_EQ(printed.find("www.example.com"), std::string::npos);
}

}  // namespace
}  // namespace vestique_test
