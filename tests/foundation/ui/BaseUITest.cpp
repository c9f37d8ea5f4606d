/*
 * Checks how a BaseUI screen shows and hides itself, through its view when it has one, and how it
 * switches the battle dimmer on the way. Each test enters a scene first, because the dimmer is
 * only used in "Gameplay", then makes a screen with given show and hide times and steps the engine
 * past them. The fake battle screen counts its on and off calls, so a repeated or absent switch
 * shows up as a wrong number.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "foundation/ui/BaseUI.h"
#include "tests/foundation/ui/UiFixture.h"

using engine::Log;
using engine::UiView;

namespace {

// A screen whose own Hide does something else first, as the battle's popups do.
class CountingScreen : public BaseUI {
public:
    // Counts the calls that reach the override, which is how a test tells Hide from HideView.
    void Hide() override {
        ++hides;
        BaseUI::Hide();
    }
    int hides = 0;
};

class BaseUITest : public UiFixture {};

TEST_F(BaseUITest, ShowActivatesThroughTheViewAndPlaysItsTransition) {
    Enter("Main");
    BaseUI& screen = MakeScreen<BaseUI>("Screen", 0.3f);
    screen.Show(false);
    EXPECT_TRUE(screen.GetGameObject().ActiveSelf());
    EXPECT_EQ(screen.view->GetState(), UiView::State::Showing);
    // 0.35 s is just past the 0.3 s show time, so the transition must have ended.
    engine.StepSeconds(0.35f, 0.05f);
    EXPECT_EQ(screen.view->GetState(), UiView::State::Shown);
}

TEST_F(BaseUITest, ShowingAShownScreenOnlySwitchesTheDimmerWhenAsked) {
    Enter("Gameplay");
    BaseUI& screen = MakeScreen<BaseUI>("Screen", 0.3f);
    int started = 0;
    // Activates the object directly instead of through Show, so the screen counts as shown before
    // the listener is added. A later Show must then start no transition.
    screen.GetGameObject().SetActive(true);
    screen.view->OnShowStarted().Add([&started] { ++started; });

    screen.Show(false);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(battleScreen->on, 0);
    screen.Show(true);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(battleScreen->on, 1);
}

TEST_F(BaseUITest, HideInTheBattleAlwaysSwitchesTheDimmerOffAndHidesThroughTheView) {
    Enter("Gameplay");
    BaseUI& screen = MakeScreen<BaseUI>("Screen", 0.0f, 0.3f);
    screen.Hide();  // already hidden
    EXPECT_EQ(battleScreen->off, 1);

    screen.Show(true);
    screen.Hide();
    // One switch from hiding the hidden screen and one from this Hide. The object stays active
    // until the 0.3 s hide time has passed.
    EXPECT_EQ(battleScreen->off, 2);
    EXPECT_EQ(screen.view->GetState(), UiView::State::Hiding);
    EXPECT_TRUE(screen.GetGameObject().ActiveSelf());
    engine.StepSeconds(0.35f, 0.05f);
    EXPECT_FALSE(screen.GetGameObject().ActiveSelf());
}

TEST_F(BaseUITest, HideOutsideTheBattleLeavesAnyDimmerAlone) {
    Enter("Main");
    // A dimmer is present although the scene is not the battle, which shows that the scene decides
    // and not whether a dimmer can be found.
    auto& stray = engine.CreateObject("Dimmer").AddComponent<FakeBattleScreen>();
    BaseUI& screen = MakeScreen<BaseUI>("Screen", 0.0f, 0.0f);
    screen.Hide();
    screen.Show(false);
    screen.Hide();
    EXPECT_EQ(stray.off, 0);
    EXPECT_FALSE(screen.GetGameObject().ActiveSelf());
}

TEST_F(BaseUITest, HideViewSkipsTheScreensOwnHide) {
    Enter("Gameplay");
    auto& screen = MakeScreen<CountingScreen>("Popup", 0.0f, 0.0f);
    screen.Show(false);
    screen.HideView();
    EXPECT_EQ(screen.hides, 0);
    EXPECT_FALSE(screen.GetGameObject().ActiveSelf());
    // HideView passes over the override but still does the base work, dimmer included.
    EXPECT_EQ(battleScreen->off, 1);
    screen.Show(false);
    screen.Hide();
    EXPECT_EQ(screen.hides, 1);
    EXPECT_FALSE(screen.GetGameObject().ActiveSelf());
}

TEST_F(BaseUITest, DimmerAskedForOutsideTheBattleIsAnErrorButTheScreenStillShows) {
    Enter("Main");
    BaseUI& screen = MakeScreen<BaseUI>("Screen", 0.0f);
    screen.Show(true);
    EXPECT_TRUE(screen.GetGameObject().ActiveSelf());
    EXPECT_EQ(Log::Count(engine::LogLevel::Error, "battle dimmer outside the battle"), 1);
}

TEST_F(BaseUITest, ScreenWithoutAViewShowsAndHidesAtOnce) {
    Enter("Main");
    engine::GameObject& object = engine.CreateObject("Bare");
    BaseUI& screen = object.AddComponent<BaseUI>();
    object.SetActive(false);
    screen.Show(false);
    EXPECT_TRUE(object.ActiveSelf());
    screen.Hide();
    EXPECT_FALSE(object.ActiveSelf());
    // One warning from Show and one from Hide. Without a view there is no transition, so the
    // object switches at once.
    EXPECT_EQ(Log::Count(engine::LogLevel::Warning, "has no view"), 2);
}

}  // namespace
