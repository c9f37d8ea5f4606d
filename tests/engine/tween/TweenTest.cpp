/*
 * Checks single tweens: easing curves, timing, delays, loops, callbacks, killing and ownership by
 * target and engine. A tween reads its start through a getter, writes through a setter and moves
 * only when the engine is stepped, so each test steps fixed amounts and compares the written value
 * with a hand-worked one. Most tests choose the linear ease to keep that arithmetic simple. The
 * tweens are tied to the mover's transform, which is what killing by target and destruction act
 * on.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenManager.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

class TweenTest : public TweenFixture {
protected:
    GameObject& object = engine.CreateObject("mover");
    Transform& transform = object.GetTransform();
    float value = 0.0f;

    // Tweens the plain float above, with the transform serving only as the target that the tween
    // belongs to.
    Tweens::FloatTween ToValue(float end, float duration) {
        return Tweens::To(transform, [this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
};

struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

TEST(EasingTest, CurvesHaveTheirKnownValues) {
    // At 0.5, in-quad is 0.5 * 0.5 = 0.25 and out-quad is 1 - 0.25 = 0.75. Unset must match
    // out-quad, the default. The back curves leave the 0 to 1 range on purpose.
    const std::vector<EasePoint> points = {
        {Ease::Linear, 0.5f, 0.5f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::Unset, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InSine, 0.5f, 0.29289f},     {Ease::OutSine, 0.5f, 0.70711f},
        {Ease::InOutSine, 0.25f, 0.14645f}, {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},    {Ease::InOutExpo, 0.5f, 0.5f},
        {Ease::InBack, 0.5f, -0.08770f},    {Ease::OutBack, 0.5f, 1.08770f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutQuart, 0.25f, 0.03125f}, {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const auto& p : points) {
        EXPECT_NEAR(Easing::Evaluate(p.ease, p.t), p.expected, 1e-4f) << static_cast<int>(p.ease) << " at " << p.t;
    }
    // Walks the enum by number, so a new ease placed between these two is covered as well. A curve
    // that missed 0 or 1 at its ends would make values jump when a tween starts or finishes.
    for (int e = static_cast<int>(Ease::Unset); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 0.0f), 0.0f, 1e-5f) << e;
        EXPECT_FLOAT_EQ(Easing::Evaluate(static_cast<Ease>(e), 1.0f), 1.0f) << e;
    }
}

TEST_F(TweenTest, MovesOnGameTimeAndCompletesOnceAtTheEnd) {
    int completions = 0;
    auto tween = Tweens::MoveX(transform, 10.0f, 1.0f);
    tween->SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    engine.StepFrames(3, 0.25f);
    EXPECT_NEAR(transform.Position().x, 7.5f, 1e-4f);
    EXPECT_EQ(completions, 0);
    // The total is 1.5 s, half a second beyond the end, which shows that the value does not
    // overshoot and completion is not reported again.
    engine.StepFrames(3, 0.25f);
    EXPECT_FLOAT_EQ(transform.Position().x, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuadAndPerAxisMovesLeaveOtherAxes) {
    transform.SetPosition({1.0f, 2.0f, 3.0f});
    Tweens::MoveX(transform, 11.0f, 1.0f);
    Tweens::MoveZ(transform, 13.0f, 1.0f)->SetEase(Ease::InQuad);
    engine.StepFrames(2, 0.25f);
    // Halfway through, out-quad has covered 0.75 of the 10 units from 1, giving 8.5, and in-quad
    // 0.25 of the 10 units from 3, giving 5.5.
    EXPECT_NEAR(transform.Position().x, 1.0f + 10.0f * 0.75f, 1e-4f);
    EXPECT_FLOAT_EQ(transform.Position().y, 2.0f);
    EXPECT_NEAR(transform.Position().z, 3.0f + 10.0f * 0.25f, 1e-4f);
}

TEST_F(TweenTest, IndependentTweensRunWhileTheTimeScaleIsZero) {
    float scaled = 0.0f;
    float real = 0.0f;
    Tweens::To(transform, [&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f)->SetEase(Ease::Linear);
    Tweens::To(transform, [&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f)
        ->SetEase(Ease::Linear)
        .SetUpdate(true);
    // Only the tween marked with SetUpdate(true) keeps running now; the other resumes from where
    // it stood once the scale is back at 1.
    Time::SetTimeScale(0.0f);
    engine.StepFrames(2, 0.25f);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_NEAR(real, 0.5f, 1e-4f);
    Time::SetTimeScale(1.0f);
    engine.StepFrames(2, 0.25f);
    EXPECT_NEAR(scaled, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(real, 1.0f);
}

TEST_F(TweenTest, AStartDelayWaitsThenReadsTheStartValue) {
    bool started = false;
    ToValue(10.0f, 1.0f)->SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { started = true; });
    engine.StepFrames(1, 0.25f);
    value = 4.0f;  // changed during the delay: the tween starts from here
    // The delay ends exactly here with no time left over, so the tween has started but the value
    // is still 4.
    engine.StepFrames(1, 0.25f);
    EXPECT_TRUE(started);
    EXPECT_FLOAT_EQ(value, 4.0f);
    engine.StepFrames(2, 0.25f);
    // Half of the way from 4 to 10 is 7; a start value read at creation would give 5.
    EXPECT_NEAR(value, 7.0f, 1e-4f);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweensAndCanCompleteThem) {
    GameObject& other = engine.CreateObject("other");
    int completions = 0;
    Tweens::MoveX(transform, 10.0f, 1.0f)->OnComplete([&] { ++completions; });
    Tweens::MoveY(transform, 10.0f, 1.0f);
    auto untouched = Tweens::MoveX(other.GetTransform(), 10.0f, 1.0f);
    engine.Step(0.25f);
    const float x = transform.Position().x;
    // The result is the number of tweens stopped, here the X and Y moves. Without the second
    // argument they stop where they are and report no completion.
    EXPECT_EQ(Tweens::Kill(transform), 2);
    EXPECT_FALSE(Tweens::IsTweening(transform));
    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(transform.Position().x, x);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(untouched->IsActive());

    Tweens::MoveX(transform, 20.0f, 1.0f)->OnComplete([&] { ++completions; });
    // Passing true first moves the tween to its end value and runs its completion callback, even
    // though no frame has passed since it was made.
    EXPECT_EQ(Tweens::Kill(transform, true), 1);
    EXPECT_FLOAT_EQ(transform.Position().x, 20.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TweensOnOneTargetRunIndependentlyInCreationOrder) {
    std::vector<std::string> order;
    float a = 0.0f;
    // The second and third tweens share one variable, so the order in which they write decides
    // both the final value and the start the third one reads.
    Tweens::To(transform, [&] { return a; }, [&](float v) { a = v; order.push_back("first"); }, 1.0f, 1.0f);
    Tweens::To(transform, [&] { return value; }, [&](float v) { value = v; order.push_back("second"); }, 1.0f, 2.0f);
    Tweens::To(transform, [&] { return value; }, [&](float v) { value = v; order.push_back("third"); }, 5.0f, 1.0f)
        ->SetEase(Ease::Linear);
    engine.Step(0.5f);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
    // The second wrote 0.4375 (out-quad a quarter in) before the third started from it and wrote last.
    EXPECT_NEAR(value, 0.4375f + (5.0f - 0.4375f) * 0.5f, 1e-4f);
    engine.StepFrames(2, 0.5f);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(Tweens::IsTweening(transform), true);  // the two-second tween goes on alone
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedDoesNothingMore) {
    int completions = 0;
    int updates = 0;
    auto tween = Tweens::MoveX(transform, 10.0f, 1.0f);
    tween->OnComplete([&] { ++completions; }).OnUpdate([&] { ++updates; });
    engine.Step(0.25f);
    Destroy(object);
    engine.Step(0.25f);  // the object goes at the end of this frame
    // Taken after the frame in which the object goes, since that frame may still update the tween.
    const int updatesBefore = updates;
    // Runs far past the tween's one-second length, so a completion that was still pending would
    // show up.
    engine.StepFrames(6, 0.25f);
    EXPECT_EQ(updates, updatesBefore);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, LoopsRestartOrYoyoAndEndlessLoopsGoOn) {
    float restart = 0.0f;
    float yoyo = 0.0f;
    float endless = 0.0f;
    int steps = 0;
    bool done = false;
    Tweens::To(transform, [&] { return restart; }, [&](float v) { restart = v; }, 10.0f, 1.0f)
        ->SetEase(Ease::Linear)
        .SetLoops(2)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { done = true; });
    Tweens::To(transform, [&] { return yoyo; }, [&](float v) { yoyo = v; }, 10.0f, 1.0f)
        ->SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo);
    auto forever = Tweens::To(transform, [&] { return endless; }, [&](float v) { endless = v; }, 10.0f, 1.0f);
    forever->SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // At 1.25 s both finite tweens are a quarter into their second cycle: the restarting one is at
    // 2.5 again, the yoyo one is on its way back at 10 - 2.5 = 7.5.
    engine.StepFrames(5, 0.25f);
    EXPECT_NEAR(restart, 2.5f, 1e-4f);
    EXPECT_NEAR(yoyo, 7.5f, 1e-4f);
    EXPECT_EQ(steps, 1);
    engine.StepFrames(3, 0.25f);
    EXPECT_FLOAT_EQ(restart, 10.0f);
    EXPECT_FLOAT_EQ(yoyo, 0.0f);
    // The last cycle also counts as a step, so two loops give two step callbacks besides the
    // single completion.
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(done);
    engine.StepSeconds(8.25f, 0.25f);  // 10.25 s in: an even cycle, running forward
    EXPECT_NEAR(endless, 2.5f, 1e-3f);
    EXPECT_TRUE(forever->IsActive());
    // The count is of whole cycles: 10.25 s holds ten of one second, and an even number of turns
    // means the value is rising again.
    EXPECT_EQ(forever->CompletedLoops(), 10);
}

TEST_F(TweenTest, TweensMadeWhileTweensRunStartOnTheNextFrame) {
    float second = 0.0f;
    // The new tween is created while the manager is still updating the first one.
    ToValue(1.0f, 0.5f)->OnComplete([&] {
        Tweens::To(transform, [&] { return second; }, [&](float v) { second = v; }, 1.0f, 1.0f)
            ->SetEase(Ease::Linear);
    });
    engine.Step(0.5f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    // The new tween must not get a share of the frame that created it, or its progress would
    // depend on update order.
    EXPECT_FLOAT_EQ(second, 0.0f);
    engine.Step(0.5f);
    EXPECT_NEAR(second, 0.5f, 1e-4f);
}

TEST_F(TweenTest, AFailingCallbackIsLoggedAndOtherTweensGoOn) {
    // The exception must stop at the failing tween: it may not escape from Step nor keep the move
    // created after it from being updated.
    ToValue(1.0f, 1.0f)->OnUpdate([] { throw std::runtime_error("bad step"); });
    auto fine = Tweens::MoveX(transform, 10.0f, 1.0f);
    engine.Step(0.5f);
    EXPECT_GT(transform.Position().x, 0.0f);
    EXPECT_TRUE(fine->IsActive());
    EXPECT_GE(Log::Count(LogLevel::Error, "bad step"), 1);
}

TEST_F(TweenTest, PunchSwingsOutAndSettlesBackOnTheStartValue) {
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    auto punch = Tweens::PunchScale(transform, {0.05f, 0.05f, 0.05f}, 1.0f, 1, 1.0f);
    punch->SetEase(Ease::Linear);
    float peak = 1.0f;
    // Twenty steps of 0.05 s cover the one-second punch, so the loop sees the swing and ends on
    // its last frame.
    for (int i = 0; i < 20; ++i) {
        engine.Step(0.05f);
        peak = std::max(peak, transform.LocalScale().x);
    }
    // The peak is the start scale of 1 plus the full punch of 0.05; the tolerance allows for steps
    // that fall just beside the top.
    EXPECT_NEAR(peak, 1.05f, 1e-3f);
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 1.0f);
    EXPECT_FALSE(punch->IsActive());
}

TEST_F(TweenTest, AnEndlessYoyoShakeStaysWithinItsStrengthAndCompletingItPutsThePositionBack) {
    transform.SetLocalPosition({5.0f, 5.0f, 0.0f});
    auto shake = Tweens::ShakePosition(transform, 1.0f, 10.0f, 10, 90.0f, false, true);
    shake->SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    float farthest = 0.0f;
    // 90 steps of a thirtieth of a second make 3 s, so the shake is observed through backward as
    // well as forward cycles.
    for (int i = 0; i < 90; ++i) {
        engine.Step(1.0f / 30.0f);
        farthest = std::max(farthest, Vector3::Distance(transform.LocalPosition(), {5.0f, 5.0f, 0.0f}));
    }
    // The lower bound rules out a shake that hardly moves, which would pass the strength limit on
    // its own.
    EXPECT_GT(farthest, 1.0f);
    EXPECT_LE(farthest, 10.0f + 1e-3f);
    // An endless tween has no end to reach by itself, so completing it must settle on the position
    // it started from instead of a shaken one.
    EXPECT_EQ(Tweens::Complete(transform), 1);
    EXPECT_NEAR(Vector3::Distance(transform.LocalPosition(), {5.0f, 5.0f, 0.0f}), 0.0f, 1e-4f);
}

TEST_F(TweenTest, FastRotationTakesTheShortWayAndBeyond360TurnsFully) {
    GameObject& wheel = engine.CreateObject("wheel");
    transform.SetLocalEulerAngles({0.0f, 0.0f, 350.0f});
    Tweens::LocalRotate(transform, {0.0f, 0.0f, 10.0f}, 1.0f)->SetEase(Ease::Linear);
    Tweens::LocalRotate(wheel.GetTransform(), {0.0f, 0.0f, 360.0f}, 2.0f, RotateMode::FastBeyond360)
        ->SetEase(Ease::Linear);
    engine.Step(0.5f);
    // From 350 to 10 the short way is +20 degrees, so halfway is 360, which is not wrapped to 0.
    // The long way, down by 340, would be at 180.
    EXPECT_NEAR(transform.LocalEulerAngles().z, 360.0f, 1e-3f);
    // A quarter of the two-second full turn is 90. The short way would see 0 and 360 as the same
    // angle and leave the wheel still.
    EXPECT_NEAR(wheel.GetTransform().LocalEulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(TweenTest, EachEngineHasItsOwnManager) {
    ToValue(1.0f, 1.0f);
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 1u);
    {
        // Constructing a second engine makes its own empty manager the current one; leaving the
        // block must bring the first one back.
        Engine inner;
        EXPECT_EQ(TweenManager::Current().ActiveCount(), 0u);
        inner.Step(0.5f);
    }
    // Stepping the inner engine must not have advanced the outer engine's tween.
    EXPECT_FLOAT_EQ(value, 0.0f);
    engine.Step(0.5f);
    EXPECT_GT(value, 0.0f);
}

}  // namespace
}  // namespace engine
