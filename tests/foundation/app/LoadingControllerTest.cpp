/*
 * Follows start-up from the boot scene through "Loading" to "Game" and checks what holds the last
 * step back. The controller fills the bar and writes the percentage while the load runs, then
 * waits for the remote config fetch, and after that for an app-open ad to have been shown or for a
 * set time to pass. Tests advance the bed until a condition holds or the given seconds run out,
 * and read the controller's own fields to see which stage it has reached.
 */
#include "foundation/app/LoadingController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/front/Advertisements.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/app/BeginController.h"
#include "platform/firebase/DependencyStatus.h"
#include "tests/foundation/app/StartupBed.h"
#include "toolkit/analytics/NqFirebase.h"
#include "toolkit/remote_config/NqRemoteConfig.h"

namespace vestique_test {
namespace {

// The second pair: a boot scene with BeginController, "Loading" with the fill and the text, "Game".
class LoadingControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // "Begin" is added first because Begin() loads the scene at index 0.
        bed.AddScene("Begin", [this] {
            bed.engine.CreateObject("BeginController").AddComponent<BeginController>();
        });
        bed.AddScene("Loading", [this] {
            engine::GameObject& canvas = bed.engine.CreateObject<engine::RectTransform>("Canvas");
            text = &bed.engine.CreateObject<engine::RectTransform>("Text", &canvas.GetTransform())
                        .AddComponent<engine::Label>();
            fill = &bed.engine.CreateObject<engine::RectTransform>("Fill", &canvas.GetTransform())
                        .AddComponent<engine::Image>();
            fill->type = engine::Image::Type::Filled;
            fill->SetFillAmount(0);
            // The pointers to the text, the fill and the controller are null until this scene has
            // been built, so a test must reach "Loading" before it uses them.
            controller = &bed.engine.CreateObject("LoadingController").AddComponent<LoadingController>();
            controller->LoadingText = text;
            controller->ImageFill = fill;
        });
        bed.AddScene("Game", [] {});
    }
    void StartToolkit() { NqToolKit::NqFirebase::Instance().Initialize(); }
    void Begin() { bed.engine.Scenes().LoadScene(0); }

    StartupBed bed;
    engine::Label* text = nullptr;
    engine::Image* fill = nullptr;
    LoadingController* controller = nullptr;
};

TEST(LoadingControllerText, WholePercentages) {
    EXPECT_EQ(LoadingController::PercentText(0), "0%");
    // The percentage is rounded to the nearest whole number: 33.3 gives 33 and 66.7 gives 67,
    // where cutting off would give 66.
    EXPECT_EQ(LoadingController::PercentText(1.0f / 3), "33%");
    EXPECT_EQ(LoadingController::PercentText(2.0f / 3), "67%");
    EXPECT_EQ(LoadingController::PercentText(1), "100%");
}

TEST_F(LoadingControllerTest, TheBeginControllerLoadsLoadingByName) {
    Begin();
    EXPECT_TRUE(bed.RunUntil([this] { return bed.ActiveScene() == "Loading"; }, 1));
}

TEST_F(LoadingControllerTest, AFullBarShowsItsPercentageNinePassesAndWaitingDataFromTheTenth) {
    bed.engine.Scenes().SetAsyncStep(0.1f);
    Begin();
    ASSERT_TRUE(bed.RunUntil([this] { return bed.ActiveScene() == "Loading"; }, 1));
    std::vector<std::string> passes;  // the text of each pass with a full bar
    float seenTick = 0;
    std::string firstText = text->Text();
    bed.RunUntil([&] {
        // _tickWaitData changes once for each pass with a full bar, so a change marks a new pass
        // and the label is recorded once for it, however often this condition is evaluated.
        if (controller->_tickWaitData != seenTick) {
            seenTick = controller->_tickWaitData;
            passes.push_back(text->Text());
        }
        return passes.size() >= 11;
    }, 5);
    ASSERT_GE(passes.size(), 11u);
    // Indexes 0 to 8 are the first nine passes; index 9 is the tenth, where the waiting text takes
    // over.
    for (std::size_t pass = 0; pass < 9; ++pass) EXPECT_EQ(passes[pass], "100%") << pass;
    EXPECT_EQ(passes[9], "Waiting Data...");
    EXPECT_EQ(passes[10], "Waiting Data...");
    EXPECT_NE(firstText, "100%");
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f);
    // No fetch yet: the scene stays held.
    EXPECT_EQ(bed.ActiveScene(), "Loading");
    EXPECT_FALSE(controller->_callLoadNextScene);
}

TEST_F(LoadingControllerTest, HeldUntilTheFetchIsDoneAndAnAppOpenAdWasShownWhileLoading) {
    // With app-open ads never answering, no ad can set the shown flag, so the test alone decides
    // when that condition is met.
    bed.driver.App().SetNeverAnswers();
    StartToolkit();
    Begin();
    ASSERT_TRUE(bed.RunUntil([this] { return bed.ActiveScene() == "Loading"; }, 1));
    // A condition that is never true makes the bed run for the full three seconds.
    bed.RunUntil([] { return false; }, 3);
    EXPECT_FALSE(controller->_callLoadNextScene);
    EXPECT_EQ(bed.ActiveScene(), "Loading");

    NqToolKit::NqFirebase::RemoteConfig()->SetFetchDone();
    bed.RunUntil([this] { return controller->_callLoadNextScene; }, 1);
    ASSERT_TRUE(controller->_callLoadNextScene);
    bed.RunUntil([] { return false; }, 1);
    // The fetch alone is not enough: the controller has made its call for the next scene, yet
    // "Loading" stays active until the ad flag is set.
    EXPECT_EQ(bed.ActiveScene(), "Loading");
    Advertisements::Instance().isShowedAppOpenWhenLoading = true;
    EXPECT_TRUE(bed.RunUntil([this] { return bed.ActiveScene() == "Game"; }, 0.5f));
}

TEST_F(LoadingControllerTest, WithoutAnAppOpenAdTheSceneGoesInOnceTheFrontsWaitFromStartHasPassed) {
    StartToolkit();
    Begin();
    // The null check is needed because this wait begins before "Loading" has been built.
    ASSERT_TRUE(bed.RunUntil([this] { return controller != nullptr && controller->_callLoadNextScene; }, 20));
    // Stops 0.3 s short of the wait, where the scene must still be held. The next run allows 0.6
    // s, enough to cross the limit with 0.3 s to spare.
    bed.RunUntil([] { return false; }, Advertisements::Instance().intervalAppOpenFromStart - 0.3f);
    EXPECT_EQ(bed.ActiveScene(), "Loading");
    EXPECT_TRUE(bed.RunUntil([this] { return bed.ActiveScene() == "Game"; }, 0.6f));
}

TEST_F(LoadingControllerTest, ALoadThatNeverReachesNinetyPercentStaysHeld) {
    StartToolkit();
    Begin();
    ASSERT_TRUE(bed.RunUntil([this] { return bed.ActiveScene() == "Loading"; }, 1));
    // Set only after "Loading" is active, so that the zero step cannot hold up the way there. From
    // then on the load makes no progress and the text stays at 0%.
    bed.engine.Scenes().SetAsyncStep(0);
    bed.RunUntil([] { return false; }, 10);
    EXPECT_EQ(bed.ActiveScene(), "Loading");
    EXPECT_FALSE(controller->_allTaskLoadDone);
    EXPECT_EQ(text->Text(), "0%");
}

}  // namespace
}  // namespace vestique_test
