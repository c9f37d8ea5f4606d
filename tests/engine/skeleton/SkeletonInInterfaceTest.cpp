/*
 * Draws a canvas into a recording target and reads back the pictures it received, so skeletons and
 * particles inside an interface are checked without a screen. Each test builds a canvas, hangs a
 * component on a rectangle below it, calls Render and then counts or inspects the Picture calls.
 * The target keeps its calls for the whole test, so rendering twice would add to the counts.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/UIParticle.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRenderPass.h"
#include "tests/engine/skeleton/SkeletonTestData.h"
#include "tests/engine/ui/UiTestKit.h"
#include "tests/support/RecordingRenderContext.h"

namespace engine::uitest {
namespace {

class SkeletonInInterfaceTest : public UiTest {
protected:
    void Render() {
        UiRenderPass pass(engine);
        pass.Render(target);
    }
    RecordingRenderContext target{1080, 1920};
};

TEST_F(SkeletonInInterfaceTest, TheCanvasDrawsAUiSkeletonInItsRectangleFadedByItsGroup) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& rect = MakeRect("Doll", canvas.GetTransform(), {0, 0}, {200, 400});
    auto& doll = rect.GetGameObject().AddComponent<SkeletonGraphic>();
    ASSERT_TRUE(doll.Initialize(SmallSkeleton()));
    canvas.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Render();
    const auto pictures = target.CallsOf(RecordingRenderContext::Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].name, "Body/Body");
    // The target is 1080 wide, so the scale is 1 and the 200 units stay 200 pixels.
    EXPECT_FLOAT_EQ(pictures[0].area.width, 200.0f * target.Width() / 1080.0f);
    EXPECT_FLOAT_EQ(pictures[0].color.a, 0.5f);
}

TEST_F(SkeletonInInterfaceTest, AUiParticleDrawsItsLivingParticlesAndCatchesNoTaps) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& rect = MakeRect("Sparkles", canvas.GetTransform(), {0, 0}, {200, 200});
    auto& system = rect.GetGameObject().AddComponent<ParticleSystem>();
    system.burstCount = 4;
    // With no steady emission, the burst of 4 is the only source of particles, which makes the
    // picture count exact.
    system.rateOverTime = 0.0f;
    auto& ui = rect.GetGameObject().AddComponent<UIParticle>();
    EXPECT_FALSE(ui.raycastTarget);
    ui.Play();
    Render();
    EXPECT_EQ(target.CallsOf(RecordingRenderContext::Kind::Picture).size(), 4u);
}

}  // namespace
}  // namespace engine::uitest
