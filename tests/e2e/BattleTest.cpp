#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/front/Advertisements.h"
#include "app/scenes/GameScenes.h"
#include "battle/flow/GamePlayManager.h"
#include "battle/flow/GamePlayUI.h"
#include "battle/popups/PopupPicker.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/resources/Resources.h"
#include "foundation/app/MainController.h"
#include "foundation/content/AssetsManager.h"
#include "platform/events/EventLog.h"
#include "platform/testing/PlatformDriver.h"
#include "tests/support/FreshToolkit.h"
#include "toolkit/analytics/NqFirebase.h"
#include "toolkit/common/NqCommon.h"
#include "toolkit/common/NqCommonConst.h"

namespace vestique_test {
namespace {

// The real scenes started headless on the shipped data, then a PK battle from the home scene.
class BattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        FreshToolkit();
        engine::Resources::SetDataRoot(VESTIQUE_SOURCE_DIR "/data");
        NqToolKit::NqCommonConst::Reset();
        Advertisements::Reset();
        GameScenes::Register(engine);
        engine.Scenes().LoadScene(0);
        ASSERT_TRUE(StepUntil([this] { return Active() == "Main"; }, 15));
    }
    void TearDown() override {
        Advertisements::Reset();
        NqToolKit::NqFirebase::Reset();
        NqToolKit::NqCommon::Reset();
        engine::WebRequest::Use(nullptr);
    }
    std::string Active() { return engine.Scenes().GetActiveScene().name; }
    bool StepUntil(const std::function<bool()>& condition, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (condition()) return true;
            engine.Step();
        }
        return condition();
    }
    // As the home's play button does.
    void FindOpponent() { AssetsManager::Instance().loadingPKMode->Show(false); }

    engine::Engine engine;
    platform::PlatformDriver driver;
};

TEST_F(BattleTest, ABattleWithoutAChoiceRunsToTheEndAndIsLost) {
    FindOpponent();
    ASSERT_TRUE(StepUntil([this] { return Active() == "Gameplay"; }, 5));
    ASSERT_NE(GamePlayManager::Instance(), nullptr);
    ASSERT_TRUE(StepUntil([] { return engine::Log::Contains("Opponent Win"); }, 120));
    EXPECT_TRUE(StepUntil([] { return GamePlayManager::Instance()->gamePlayUI->IsShowPopupEndGame(); }, 30));
}

}  // namespace
}  // namespace vestique_test
