/*
 * Walks start-up from the boot scene through loading to the main scene and checks what has
 * happened by which moment. The fixture registers three scenes whose builders hand back the
 * controllers, Boot loads the first, and the tests then step frames through the bed. Delays are
 * measured in game time from the frame in which the remote fetch was seen to end, with one check
 * before the expected moment and one after. Asset patches and server values are set before Boot,
 * because start-up reads them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ads/front/Advertisements.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "foundation/app/LoadingScreenController.h"
#include "foundation/app/MainController.h"
#include "foundation/app/scenes/BootScene.h"
#include "foundation/app/scenes/LoadingScene.h"
#include "tests/foundation/app/StartupBed.h"
#include "toolkit/analytics/NqFirebase.h"
#include "toolkit/common/NqCommonConst.h"

namespace vestique_test {
namespace {

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Boot and Loading as the game builds them, Main (empty) at 0, 1, 2.
class StartupFlowTest : public ::testing::Test {
protected:
    // The order of the calls gives the build indices 0, 1 and 2. A builder runs again whenever its
    // scene is loaded, so controller and loading point at the objects of the latest load.
    void SetUp() override {
        bed.AddScene("Boot", [this] { controller = &BootScene::Build(bed.engine).controller; });
        bed.AddScene("Loading", [this] { loading = &LoadingScene::Build(bed.engine).controller; });
        bed.AddScene("Main", [] {});
    }
    void Boot() { bed.engine.Scenes().LoadScene(0); }

    StartupBed bed;
    MainController* controller = nullptr;
    LoadingScreenController* loading = nullptr;
};

TEST_F(StartupFlowTest, StartSetsTheFrameAndScreenAndStartsAnalytics) {
    Boot();
    bed.engine.Step();
    EXPECT_TRUE(engine::Log::Contains("Init Main Controller"));
    EXPECT_EQ(bed.engine.Settings().vSyncCount, 0);
    EXPECT_EQ(bed.engine.Settings().targetFrameRate, 60);
    EXPECT_EQ(bed.engine.Settings().sleepTimeout, -1);
    EXPECT_EQ(MainController::Instance(), controller);
    EXPECT_NE(NqToolKit::NqFirebase::RemoteConfig(), nullptr);
    EXPECT_TRUE(controller->_inGameDebugObj->ActiveSelf());
    EXPECT_EQ(controller->adsController(), nullptr);
}

// Brackets the one-second delay: at 0.9 s after the fetch the level is still -1, and by 1.05 s it
// is 7. The bridge must already exist when the fetch is seen to be done.
TEST_F(StartupFlowTest, TheBridgeComesWithTheFetchAndTheRemoteValuesOneSecondLater) {
    // The server sends its numbers as strings, and the controller has to turn "7" into the integer
    // 7.
    bed.driver.RemoteConfig().SetServerValues({{"ad_video_battle_level", "7"}, {"level_start_show_inter_type1", "4"}});
    Boot();
    ASSERT_TRUE(bed.RunUntil([this] { return bed.FetchDone(); }));
    ASSERT_NE(controller->adsController(), nullptr);
    EXPECT_TRUE(engine::Log::Contains("======> Call Init Ads"));
    const float fetchedAt = engine::Time::GameTime();
    // The condition never holds, so this simply lets 0.9 s of frames pass.
    bed.RunUntil([] { return false; }, 0.9f);
    EXPECT_EQ(controller->LevelShowVideoAdBattle, -1);
    EXPECT_FALSE(engine::Log::Contains("level_start_show_inter_test"));
    bed.RunUntil([&] { return engine::Time::GameTime() >= fetchedAt + 1.05f; });
    EXPECT_EQ(controller->LevelShowVideoAdBattle, 7);
    EXPECT_TRUE(engine::Log::Contains("==========> level_start_show_inter_test = 4"));
    // Counted again at the end, so a second ads start along with the remote values would fail
    // here.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Info, "======> Call Init Ads"), 1);
}

TEST_F(StartupFlowTest, LoadingHoldsTheHomeSceneThroughTheAppOpenWaitThenLetsItIn) {
    Boot();
    ASSERT_TRUE(bed.RunUntil([this] { return bed.ActiveScene() == "Loading"; }, 1));
    ASSERT_TRUE(bed.RunUntil([this] { return bed.FetchDone(); }));
    const float fetchedAt = engine::Time::GameTime();
    ASSERT_NE(loading->asyncOperation, nullptr);
    EXPECT_FALSE(Advertisements::Instance().AllowShowAppOpenWhenAppPause());
    // The permission is denied when the fetch is seen and granted by 0.55 s after it, so the
    // switch falls between these two checks.
    bed.RunUntil([&] { return engine::Time::GameTime() >= fetchedAt + 0.55f; });
    EXPECT_TRUE(Advertisements::Instance().AllowShowAppOpenWhenAppPause());
    int manualLoads = 0;
    // Subscribed before the wait ends, so the count covers the move into the main scene, which
    // must ask for exactly one manual load.
    Advertisements::Instance().ActionLoadAdManual.Add([&manualLoads] { ++manualLoads; });

    // No network: the front waits out its app-open interval (51 checks of 0.1 s) over the loading screen.
    bed.RunUntil([&] { return engine::Time::GameTime() >= fetchedAt + 5.3f; });
    // 51 checks of 0.1 s make 5.1 s, and the scene must still be held at 5.3 s after the fetch.
    // The next wait allows one more second, so Main has to be active by about 6.3 s.
    EXPECT_EQ(bed.ActiveScene(), "Loading");
    // The loading tasks are already finished here, so it is not they that hold the scene back.
    EXPECT_TRUE(loading->_allTaskLoadDone);
    EXPECT_FALSE(Has(StartupBed::AnalyticsEvents(), "loading_end"));
    ASSERT_TRUE(bed.RunUntil([this] { return bed.ActiveScene() == "Main"; }, 1));
    EXPECT_EQ(bed.engine.Scenes().GetActiveScene().buildIndex, 2);
    EXPECT_TRUE(Has(StartupBed::AnalyticsEvents(), "loading_end"));
    EXPECT_EQ(manualLoads, 1);
    EXPECT_EQ(MainController::Instance(), controller);
}

// One frame is enough for the fetch to count as done, so whatever follows it must also work when
// the end comes during initialisation and not some frames later.
TEST_F(StartupFlowTest, WithAnalyticsOffTheFetchEndsInsideInitializeAndStartUpStillGoesOn) {
    bed.PatchAsset("FirebaseSettingsData", {{"enableFirebase", false}});
    Boot();
    bed.engine.Step();
    ASSERT_TRUE(bed.FetchDone());
    EXPECT_NE(controller->adsController(), nullptr);
    ASSERT_TRUE(bed.RunUntil([this] { return bed.ActiveScene() == "Loading"; }, 1));
    bed.engine.Step();
    EXPECT_NE(loading->asyncOperation, nullptr);
    EXPECT_TRUE(bed.RunUntil([this] { return bed.ActiveScene() == "Main"; }, 8));
}

TEST_F(StartupFlowTest, ASecondStartUpObjectIsDestroyedAndTheFirstKeepsItsBridgeAndValues) {
    Boot();
    // Waits for the remote value as well as the scene; otherwise level could be saved as -1 and
    // the comparison below would show nothing.
    ASSERT_TRUE(bed.RunUntil([this] { return bed.ActiveScene() == "Main" && controller->LevelShowVideoAdBattle != -1; }));
    MainController* first = controller;
    RkMobileAdImplement* bridge = first->adsController();
    const int level = first->LevelShowVideoAdBattle;
    // The builder overwrites controller during this load, which is why the first one was saved
    // beforehand.
    bed.engine.Scenes().LoadScene(0);  // the boot scene again, with its own start-up object
    // A weak reference can be tested after the object is gone, where the plain pointer in
    // controller would dangle.
    engine::WeakRef<MainController> second(controller);
    bed.engine.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(MainController::Instance(), first);
    EXPECT_EQ(first->adsController(), bridge);
    EXPECT_EQ(first->LevelShowVideoAdBattle, level);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Info, "Init Main Controller"), 1);
}

// No frame is stepped after Boot, so the console has to be hidden by the time the scene load
// returns.
TEST_F(StartupFlowTest, TheConsoleIsHiddenWhenTheCommonSettingsDisableIt) {
    bed.PatchAsset("CommonSettingsData", {{"DisableInGameDebug", true}});
    Boot();
    EXPECT_FALSE(controller->_inGameDebugObj->ActiveSelf());
}

}  // namespace
}  // namespace vestique_test
