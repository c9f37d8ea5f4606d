/*
 * Shows a set of marks on a fake popup and steps the engine clock to check when they are hidden
 * and the caller is told. ScoreDisplay needs a bound popup before ShowScore, and its hide runs on
 * scaled game time.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/flow/ScoreDisplay.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "tests/battle/flow/BattleFakes.h"

namespace {

TEST(ScoreDisplayTest, MarksShowInOrderAndHideTwoSecondsLaterBeforeTheCallback) {
    engine::Engine engine;
    FakeScorePopup popup;
    ScoreDisplay display;
    display.BindScorePopup(&popup);
    int calls = 0;
    // Starts at -1 so that a callback that never ran can be told from one that ran before the
    // hide, which would leave 0.
    int hidesAtCall = -1;
    display.ShowScore(ScoreGroup(6, 8, 10), false, [&] {
        ++calls;
        hidesAtCall = popup.hides;
    });

    ASSERT_EQ(popup.shown.size(), 1u);
    EXPECT_EQ(popup.shown[0], (std::vector<int>{6, 8, 10}));
    engine.StepSeconds(1.9f, 0.1f);
    EXPECT_EQ(popup.hides, 0);
    engine.StepSeconds(0.2f, 0.1f);
    EXPECT_EQ(popup.hides, 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(hidesAtCall, 1);

    // The callback is optional: with nullptr the hide still takes place and nothing is called.
    display.ShowScore(ScoreGroup(1, 1, 1), true, nullptr);
    engine.StepSeconds(2.1f, 0.1f);
    EXPECT_EQ(popup.hides, 2);
    EXPECT_EQ(popup.whose, (std::vector<bool>{false, true}));
}

TEST(ScoreDisplayTest, TheDisplayStandsStillWhileTimeIsStopped) {
    engine::Engine engine;
    FakeScorePopup popup;
    ScoreDisplay display;
    display.BindScorePopup(&popup);
    display.ShowScore(ScoreGroup(3, 3, 4), true, nullptr);
    engine::Time::SetTimeScale(0.0f);
    engine.StepSeconds(5.0f, 0.1f);
    EXPECT_EQ(popup.hides, 0);
    // The time scale is static, so it must be set back for the hide to become due, and so that it
    // does not carry over into later tests.
    engine::Time::SetTimeScale(1.0f);
    engine.StepSeconds(2.1f, 0.1f);
    EXPECT_EQ(popup.hides, 1);
}

TEST(ScoreDisplayTest, AHideDueAfterTheBattleHasGoneDoesNothing) {
    engine::Engine engine;
    FakeScorePopup popup;
    auto display = std::make_unique<ScoreDisplay>();
    display->BindScorePopup(&popup);
    bool called = false;
    display->ShowScore(ScoreGroup(5, 5, 5), false, [&] { called = true; });
    // Destroys the display while its hide is pending, with the engine and popup still alive. The
    // timer must then touch neither the popup nor the callback.
    display.reset();
    engine.StepSeconds(3.0f, 0.1f);
    EXPECT_EQ(popup.hides, 0);
    EXPECT_FALSE(called);
}

}  // namespace
