/*
 * Checks the tweens that act on interface elements: fill, fade, size and anchored position. The
 * elements are built under a canvas from the shared kit, and stepping the engine moves them, so no
 * rendering is needed.
 */
#include "engine/tween/UiTweens.h"

#include <gtest/gtest.h>

#include "engine/core/Lifecycle.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/engine/ui/UiTestKit.h"

namespace engine::uitest {
namespace {

class UiTweensTest : public UiTest {};

TEST_F(UiTweensTest, FadesFillsAndSizesTheirElements) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& rect = MakeRect("Bar", canvas.GetTransform(), {0, 0}, {100, 20});
    auto& image = rect.GetGameObject().AddComponent<Image>();
    auto& group = canvas.GetGameObject().AddComponent<CanvasGroup>();
    auto& label = MakeRect("Text", canvas.GetTransform()).GetGameObject().AddComponent<Label>();
    // Fill and alpha start at 1 by default, so half a second of a linear second takes them to 0.5.
    UiTweens::FillAmount(image, 0.0f, 1.0f)->SetEase(Ease::Linear);
    UiTweens::Fade(group, 0.0f, 1.0f)->SetEase(Ease::Linear);
    // Half as long as the others, so this fade has already finished when the values are checked.
    UiTweens::Fade(label, 0.0f, 0.5f)->SetEase(Ease::Linear);
    UiTweens::SizeDelta(rect, {300, 20}, 1.0f)->SetEase(Ease::Linear);
    UiTweens::AnchorPosY(rect, 100.0f, 1.0f)->SetEase(Ease::Linear);
    engine.StepFrames(2, 0.25f);
    EXPECT_NEAR(image.FillAmount(), 0.5f, 1e-4f);
    EXPECT_NEAR(group.Alpha(), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(label.Alpha(), 0.0f);
    // Halfway from 100 to 300 is 200.
    EXPECT_NEAR(rect.SizeDelta().x, 200.0f, 1e-3f);
    EXPECT_NEAR(rect.AnchoredPosition().y, 50.0f, 1e-3f);
    // The tween is for Y alone, so X must keep its start value.
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 0.0f);
}

TEST_F(UiTweensTest, AFadeOfADestroyedImageDoesNothingMore) {
    Canvas& canvas = MakeCanvas("Canvas");
    auto& image = MakeRect("Flash", canvas.GetTransform()).GetGameObject().AddComponent<Image>();
    bool completed = false;
    UiTweens::Fade(image, 0.0f, 1.0f)->OnComplete([&] { completed = true; });
    engine.Step(0.25f);
    // The image goes at once, in the middle of its fade, not at the end of a frame. The 1.5 s that
    // follow run past the fade's planned end, where completion would otherwise be reported.
    DestroyImmediate(image.GetGameObject());
    engine.StepFrames(6, 0.25f);
    EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace engine::uitest
