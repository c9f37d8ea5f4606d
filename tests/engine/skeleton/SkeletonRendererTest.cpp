/*
 * Drives the two skeleton renderers, one for the world and one for the interface, against a
 * context that records draw calls. A test initialises a renderer from the small built-in skeleton
 * or from a named asset, changes skin, colour or tint, then draws into a rectangle and compares
 * names, areas and colours. Initialisation comes first, because the skeleton that the tests then
 * reach through GetSkeleton depends on it.
 */
#include "engine/skeleton/SkeletonRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/RenderContext.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonTweens.h"
#include "engine/tween/TweenManager.h"
#include "tests/engine/skeleton/SkeletonTestData.h"
#include "tests/support/RecordingRenderContext.h"

namespace engine {
namespace {

class SkeletonRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tests that initialise by asset name resolve it under this root; those using
        // SmallSkeleton need no file.
        Resources::SetDataRoot(std::filesystem::path(VESTIQUE_SOURCE_DIR) / "data");
    }

    Engine engine;
    RecordingRenderContext context;

    std::vector<RecordingRenderContext::Call> Pictures() const {
        return context.CallsOf(RecordingRenderContext::Kind::Picture);
    }
};

TEST_F(SkeletonRendererTest, DrawsTheShownSlotsInDrawOrder) {
    auto& doll = engine.CreateObject("doll").AddComponent<SkeletonAnimation>();
    doll.startingAnimation = "Idle";
    ASSERT_TRUE(doll.Initialize(SmallSkeleton()));
    Skin outfit("character-combined");
    outfit.AddSkin(*doll.GetSkeletonData()->FindSkin("default"));
    outfit.AddSkin(*doll.GetSkeletonData()->FindSkin("Top/Coat"));
    doll.GetSkeleton()->SetSkin(outfit);
    // Setting the skin does not by itself change what the slots show; this call fills them from
    // the new skin.
    doll.GetSkeleton()->SetSlotsToSetupPose();
    doll.SetSortingLayerName("Doll");
    doll.SetSortingOrder(999);

    doll.Draw(context, {100.0f, 0.0f, 200.0f, 400.0f});
    EXPECT_EQ(context.DrawnNames(), (std::vector<std::string>{"Body/Body", "Top/Coat", "Top/Coat-collar"}));
    // Slot areas are fractions of the drawn rectangle. The middle slot {0, 0.5, 1, 0.5} in {100,
    // 0, 200, 400} gives x = 100 + 0 * 200, y = 0 + 0.5 * 400 = 200, width 200 and height 0.5 *
    // 400 = 200.
    EXPECT_EQ(Pictures()[1].area, (Rect{100.0f, 200.0f, 200.0f, 200.0f}));
    EXPECT_EQ(doll.SortingLayerName(), "Doll");
}

TEST_F(SkeletonRendererTest, ATintFadeToClearBlackHidesTheDoll) {
    auto& doll = engine.CreateObject("doll").AddComponent<SkeletonAnimation>();
    ASSERT_TRUE(doll.Initialize(SmallSkeleton()));
    SkeletonTweens::Tint(doll, Color{0.0f, 0.0f, 0.0f, 0.0f}, 0.3f);
    // Half of the 0.3 s fade has run, so alpha must lie strictly between its ends; the bounds hold
    // whatever the ease.
    engine.StepSeconds(0.15f, 0.05f);
    const Color half = doll.GetSkeleton()->GetColor();
    EXPECT_GT(half.a, 0.0f);
    EXPECT_LT(half.a, 1.0f);
    // This brings the total to 0.35 s, past the end of the fade, so the colour can be compared
    // exactly.
    engine.StepSeconds(0.2f, 0.05f);
    EXPECT_EQ(doll.GetSkeleton()->GetColor(), (Color{0.0f, 0.0f, 0.0f, 0.0f}));
    doll.Draw(context, {0.0f, 0.0f, 100.0f, 100.0f});
    EXPECT_TRUE(Pictures().empty());
}

TEST_F(SkeletonRendererTest, TheUiRendererDrawsInItsColourTimesTheTint) {
    auto& graphic = engine.CreateObject("avatar").AddComponent<SkeletonGraphic>();
    ASSERT_TRUE(graphic.Initialize("Skeleton/DollSkeleton"));
    graphic.GetSkeleton()->SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    graphic.SetColor({1.0f, 0.5f, 1.0f, 1.0f});
    graphic.Draw(context, {0.0f, 0.0f, 100.0f, 200.0f});
    ASSERT_FALSE(Pictures().empty());
    EXPECT_EQ(Pictures()[0].name, "Body/Body");
    // The two colours multiply channel by channel: green is 0.5 * 1 from the graphic, alpha is 1 *
    // 0.5 from the skeleton.
    EXPECT_EQ(Pictures()[0].color, (Color{1.0f, 0.5f, 1.0f, 0.5f}));
}

TEST_F(SkeletonRendererTest, AMissingAssetLeavesTheRendererEmptyWithAnError) {
    auto& doll = engine.CreateObject("doll").AddComponent<SkeletonAnimation>();
    EXPECT_FALSE(doll.Initialize("Skeleton/Missing"));
    EXPECT_FALSE(doll.IsValid());
    // After a failed Initialize the component stays on its object, so naming an animation,
    // drawing, stepping and asking for a duration must all still work, drawing nothing and giving
    // a length of 0.
    doll.SetAnimationName("Idle");
    doll.Draw(context, {0.0f, 0.0f, 10.0f, 10.0f});
    engine.Step();
    EXPECT_TRUE(Pictures().empty());
    EXPECT_GE(Log::Count(LogLevel::Error, "doll"), 1);
    EXPECT_FLOAT_EQ(doll.AnimationDuration("Idle"), 0.0f);
}

}  // namespace
}  // namespace engine
