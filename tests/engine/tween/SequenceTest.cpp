/*
 * Checks that a sequence places tweens, pauses and callbacks on one timeline and drives them
 * itself. Each test builds a sequence, steps the engine by fixed amounts and compares the camera
 * position or the trace of callbacks with values worked out from the timeline. Steps are mostly
 * quarter seconds, which floats hold exactly, so callback times fall right on a frame. The last
 * test covers delayed calls, which share the same clock rules.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "tests/engine/tween/TweenFixture.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

class SequenceTest : public TweenFixture {
protected:
    Transform& camera = engine.CreateObject("camera").GetTransform();
    std::vector<std::string> trace;

    // Sets the ease through the handle and hands it back, so a tween can be made linear inside an
    // Insert or Append call. With a linear ease, expected positions are plain proportions of
    // elapsed time.
    auto Linear(Tweens::FloatTween tween) {
        tween->SetEase(Ease::Linear);
        return tween;
    }
};

TEST_F(SequenceTest, PlaysItsTweensInPlaceAndReadsEachStartWhenReached) {
    auto sequence = Tweens::CreateSequence(camera);
    sequence->Insert(1.0f, Linear(Tweens::MoveX(camera, 10.0f, 1.0f)))
        .Insert(2.0f, Linear(Tweens::MoveX(camera, 20.0f, 1.0f)))
        .InsertCallback(1.5f, [this] { trace.push_back("half"); })
        .OnComplete([this] { trace.push_back("done"); });
    // The length is the latest end on the timeline: the second move starts at 2 and lasts 1.
    EXPECT_FLOAT_EQ(sequence->Length(), 3.0f);
    // At 1.0 s the first move has only just been reached, so the camera is still at 0.
    engine.StepFrames(4, 0.25f);
    EXPECT_FLOAT_EQ(camera.Position().x, 0.0f);
    // At 1.5 s the first move is halfway to 10 and the callback placed at that very time has run.
    engine.StepFrames(2, 0.25f);
    EXPECT_NEAR(camera.Position().x, 5.0f, 1e-4f);
    EXPECT_EQ(trace, (std::vector<std::string>{"half"}));
    engine.StepFrames(3, 0.25f);  // 2.25 s: the second move started from 10
    // A quarter of the way from 10 to 20 is 12.5; had the start been read at creation, from 0, it
    // would be 5.
    EXPECT_NEAR(camera.Position().x, 12.5f, 1e-4f);
    engine.StepFrames(3, 0.25f);
    EXPECT_FLOAT_EQ(camera.Position().x, 20.0f);
    EXPECT_EQ(trace, (std::vector<std::string>{"half", "done"}));
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(SequenceTest, AppendJoinIntervalAndCallbacksRunOnTheFrameTheirTimeIsReached) {
    auto sequence = Tweens::CreateSequence();
    sequence->AppendCallback([this] { trace.push_back("start"); })
        .Append(Linear(Tweens::MoveX(camera, 10.0f, 1.0f)))
        .Join(Linear(Tweens::MoveY(camera, 4.0f, 0.5f)))
        .AppendInterval(0.5f)
        .AppendCallback([this] { trace.push_back("end"); });
    EXPECT_FLOAT_EQ(sequence->Length(), 1.5f);
    engine.Step(0.25f);
    EXPECT_EQ(trace, (std::vector<std::string>{"start"}));
    // 0.25 s of the 0.5 s move is half of 4.
    EXPECT_NEAR(camera.Position().y, 2.0f, 1e-4f);
    engine.StepFrames(4, 0.25f);
    EXPECT_EQ(trace, (std::vector<std::string>{"start"}));
    engine.Step(0.25f);
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "end"}));
    EXPECT_FLOAT_EQ(camera.Position().x, 10.0f);
}

TEST_F(SequenceTest, AnEndlessRestartingSequenceRunsItsCallbacksEveryCycle) {
    auto dots = Tweens::CreateSequence();
    dots->AppendCallback([this] { trace.push_back("."); })
        .AppendInterval(0.5f)
        .AppendCallback([this] { trace.push_back(".."); })
        .AppendInterval(0.5f);
    dots->SetLoops(-1);
    engine.StepSeconds(2.0f, 0.25f);
    // A cycle lasts 1 s, with callbacks at 0 and 0.5. Two seconds give two full cycles, and the
    // fifth entry is the opening callback of the third, run on the same frame the second ends.
    EXPECT_EQ(trace, (std::vector<std::string>{".", "..", ".", "..", "."}));
    EXPECT_TRUE(dots->IsActive());
    dots->Kill();
    engine.StepSeconds(1.0f, 0.25f);
    EXPECT_EQ(trace.size(), 5u);
}

TEST_F(SequenceTest, AYoyoSequenceRunsItsTweensBackToTheirStart) {
    auto sequence = Tweens::CreateSequence();
    sequence->Append(Linear(Tweens::MoveX(camera, 10.0f, 1.0f))).Append(Linear(Tweens::MoveX(camera, 20.0f, 1.0f)));
    sequence->SetLoops(2, LoopType::Yoyo);
    engine.StepSeconds(2.0f, 0.25f);
    EXPECT_FLOAT_EQ(camera.Position().x, 20.0f);
    // 1.5 s into the backward cycle the timeline stands at 0.5 s, halfway through the first move,
    // so x is 5. The order of the tweens is reversed too, not just their direction.
    engine.StepSeconds(1.5f, 0.25f);
    EXPECT_NEAR(camera.Position().x, 5.0f, 1e-4f);
    engine.StepSeconds(0.5f, 0.25f);
    EXPECT_FLOAT_EQ(camera.Position().x, 0.0f);
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(SequenceTest, ATweenInASequenceIsDrivenOnlyByIt) {
    auto move = Linear(Tweens::MoveX(camera, 10.0f, 1.0f));
    auto sequence = Tweens::CreateSequence();
    sequence->AppendInterval(1.0f).Append(move);
    engine.Step(0.5f);
    EXPECT_FLOAT_EQ(camera.Position().x, 0.0f);  // not moved by the manager on its own
    // Only the sequence counts as active; the tween inside it has left the manager's own list.
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 1u);
    sequence->Pause();
    // Paused time is lost to the sequence: it stays at 0.5 s, and the next step takes it to 1.5 s,
    // halfway through the move.
    engine.Step(1.0f);
    EXPECT_FLOAT_EQ(camera.Position().x, 0.0f);
    sequence->Play();
    engine.Step(1.0f);
    EXPECT_NEAR(camera.Position().x, 5.0f, 1e-4f);
}

TEST_F(SequenceTest, DelayedCallsWaitOnScaledOrRealTime) {
    Tweens::DelayedCall(0.5f, [this] { trace.push_back("scaled"); });
    // The last argument makes the wait run on real time, so it ends even while the time scale is
    // 0.
    Tweens::DelayedCall(0.5f, [this] { trace.push_back("real"); }, true);
    engine.MutableClock().timeScale = 0.0f;
    engine.StepFrames(3, 0.25f);
    EXPECT_EQ(trace, (std::vector<std::string>{"real"}));
    engine.MutableClock().timeScale = 1.0f;
    engine.StepFrames(2, 0.25f);
    EXPECT_EQ(trace, (std::vector<std::string>{"real", "scaled"}));
}

}  // namespace
}  // namespace engine
