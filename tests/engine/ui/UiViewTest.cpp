/*
 * Checks how a view moves between shown and hidden as engine time passes: when its object is
 * deactivated, when its two events fire, how a show interrupts a hide, and how time scale and
 * fading take part. Each test builds a view through the fixture, calls Show or Hide, steps the
 * engine by a chosen time and then reads the view's state and the event counters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/view/UiView.h"
#include "tests/engine/ui/UiTestKit.h"

namespace engine::uitest {
namespace {

class UiViewTest : public UiTest {
protected:
    UiView& MakeView(float showDuration, float hideDuration) {
        Canvas& canvas = MakeCanvas("Canvas");
        GameObject& object = MakeRect("Popup", canvas.GetTransform()).GetGameObject();
        auto& view = object.AddComponent<UiView>();
        view.showDuration = showDuration;
        view.hideDuration = hideDuration;
        // The engine outlives this fixture's members and hides its views as it goes.
        view.OnShown().Add([counts = counts] { ++counts->shown; });
        // The lambda captures its own copy of the shared pointer, so a hide announced during the
        // engine's teardown still has a live counter to write to.
        view.OnHidden().Add([counts = counts] { ++counts->hidden; });
        return view;
    }
    struct Counts {
        int shown = 0;
        int hidden = 0;
    };
    // The two references below are bound into this block, so it must be declared before them:
    // members are initialised in declaration order.
    std::shared_ptr<Counts> counts = std::make_shared<Counts>();
    int& shown = counts->shown;
    int& hidden = counts->hidden;
};

TEST_F(UiViewTest, HideDeactivatesTheObjectOnlyOnceItsDurationHasPassed) {
    UiView& view = MakeView(0, 0.5f);
    view.Hide();
    // 0.4 s is short of the 0.5 s hide, so the object must still be active; the 0.15 s step
    // further down brings the total to 0.55 s.
    engine.StepSeconds(0.4f);
    EXPECT_TRUE(view.GetGameObject().ActiveSelf());
    EXPECT_EQ(view.GetState(), UiView::State::Hiding);
    EXPECT_EQ(hidden, 0);
    engine.StepSeconds(0.15f);
    EXPECT_FALSE(view.GetGameObject().ActiveSelf());
    EXPECT_TRUE(view.IsHidden());
    EXPECT_EQ(hidden, 1);
}

TEST_F(UiViewTest, AZeroDurationHidesAtOnceAndShowBringsTheObjectBack) {
    UiView& view = MakeView(0, 0);
    view.Hide();
    EXPECT_FALSE(view.GetGameObject().ActiveSelf());
    view.Show();
    EXPECT_TRUE(view.GetGameObject().ActiveSelf());
    EXPECT_TRUE(view.IsShown());
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(shown, 1);
}

TEST_F(UiViewTest, AShowDuringAHideCancelsTheDeactivation) {
    UiView& view = MakeView(0.2f, 0.5f);
    view.Hide();
    // The hide is 0.3 s into its 0.5 s when Show comes. The following full second outlasts both
    // the 0.2 s left of the hide and the 0.2 s show, so a deactivation still pending would be
    // caught.
    engine.StepSeconds(0.3f);
    view.Show();
    engine.StepSeconds(1.0f);
    EXPECT_TRUE(view.GetGameObject().ActiveSelf());
    EXPECT_TRUE(view.IsShown());
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(shown, 1);
}

TEST_F(UiViewTest, ScaledViewsWaitWhileTimeStandsStillAndUnscaledOnesDoNot) {
    UiView& scaled = MakeView(0, 0.5f);
    Canvas& other = MakeCanvas("Other");
    auto& unscaled = MakeRect("Settings", other.GetTransform()).GetGameObject().AddComponent<UiView>();
    unscaled.hideDuration = 0.5f;
    unscaled.unscaledTime = true;

    // The scale is set on Time itself and not on this engine, so it is put back to 1 before the
    // test ends. That also lets the scaled view finish its hide, with 0.6 s against 0.5 s.
    Time::SetTimeScale(0);
    scaled.Hide();
    unscaled.Hide();
    engine.StepSeconds(1.0f);
    EXPECT_TRUE(scaled.GetGameObject().ActiveSelf());
    EXPECT_FALSE(unscaled.GetGameObject().ActiveSelf());
    Time::SetTimeScale(1);
    engine.StepSeconds(0.6f);
    EXPECT_FALSE(scaled.GetGameObject().ActiveSelf());
}

TEST_F(UiViewTest, AFadingViewTakesItsGroupFromClearToOpaque) {
    UiView& view = MakeView(0.5f, 0);
    view.fade = true;
    auto& group = view.GetGameObject().AddComponent<CanvasGroup>();
    view.HideInstantly();
    view.Show();
    // Half of the 0.5 s show. The bounds of 0.3 and 0.7 leave room around the midpoint, so the
    // test does not depend on exact frame lengths.
    engine.StepSeconds(0.25f);
    EXPECT_GT(group.alpha, 0.3f);
    EXPECT_LT(group.alpha, 0.7f);
    engine.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace engine::uitest
