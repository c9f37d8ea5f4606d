/*
 * Advances animation tracks by fixed time steps and compares the callbacks, in order, with an
 * expected trace. SetAnimation replaces what a track plays, AddAnimation queues behind it, and
 * Update moves time on and fires the events passed. Time steps are mostly quarters of a second,
 * which floats hold exactly, so reaching an end or an event time does not depend on rounding.
 */
#include "engine/skeleton/AnimationState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "tests/engine/skeleton/SkeletonTestData.h"

namespace engine {
namespace {

class AnimationStateTest : public ::testing::Test {
protected:
    // All four kinds of callback write to one list, so their order relative to each other is
    // tested as well. Events put their own name first, as in "step Walk".
    void SetUp() override {
        state.OnStart.Add([this](TrackEntry& e) { trace.push_back("start " + e.AnimationName()); });
        state.OnComplete.Add([this](TrackEntry& e) { trace.push_back("complete " + e.AnimationName()); });
        state.OnEnd.Add([this](TrackEntry& e) { trace.push_back("end " + e.AnimationName()); });
        state.OnEvent.Add([this](TrackEntry& e, const EventData& ev) {
            trace.push_back(ev.name + " " + e.AnimationName());
        });
    }
    void Step(int frames, float dt, int* frame = nullptr) {
        for (int i = 0; i < frames; ++i) {
            state.Update(dt);
            if (frame) ++*frame;
        }
    }

    AnimationState state{SmallSkeleton()};
    std::vector<std::string> trace;
};

TEST_F(AnimationStateTest, SettingStartsAtOnceAndReplacingEndsTheCurrentOne) {
    state.SetAnimation(0, "Idle", true);
    // The start is reported from inside SetAnimation, before any Update.
    EXPECT_EQ(trace, (std::vector<std::string>{"start Idle"}));
    Step(2, 0.25f);
    state.SetAnimation(0, "Hit", false);
    EXPECT_EQ(trace, (std::vector<std::string>{"start Idle", "end Idle", "start Hit"}));
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "Hit");
}

TEST_F(AnimationStateTest, AQueuedAnimationFollowsTheEndOfAOneShotOnThatFrame) {
    state.SetAnimation(0, "Hit", false);
    const auto idle = state.AddAnimation(0, "Idle", true, 0.0f);
    // A delay of 0 means after the current animation, and is resolved when queued: Hit lasts one
    // second, so the entry reads 1.0.
    EXPECT_FLOAT_EQ(idle->Delay(), 1.0f);
    Step(3, 0.25f);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "Hit");
    trace.clear();
    // The fourth quarter reaches 1.0 s exactly. Completion, end and the next start all fall in
    // this one update, and with no time left over the new entry begins at 0.
    Step(1, 0.25f);
    EXPECT_EQ(trace, (std::vector<std::string>{"complete Hit", "end Hit", "start Idle"}));
    EXPECT_EQ(state.GetCurrent(0), idle);
    EXPECT_FLOAT_EQ(idle->TrackTime(), 0.0f);
}

TEST_F(AnimationStateTest, QueueingBehindALoopWaitsForTheEndOfItsCurrentCycle) {
    state.SetAnimation(0, "Walk", true);
    Step(5, 0.25f);  // 1.25 s: in the second cycle
    state.AddAnimation(0, "Hit", false, 0.0f);
    // At 1.25 s the running cycle ends at 2.0 s. Two frames reach 1.75 s, where Walk still plays,
    // and the third reaches the boundary.
    Step(2, 0.25f);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "Walk");
    Step(1, 0.25f);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "Hit");
}

TEST_F(AnimationStateTest, APositiveDelayCountsFromThePreviousStartAndTheLeftoverTimeCarriesOver) {
    state.SetAnimation(0, "Idle", true);
    const auto hit = state.AddAnimation(0, "Hit", false, 0.6f);
    // Two frames give 0.5 s, short of the 0.6 s delay. The third reaches 0.75 s, and the 0.15 s
    // beyond the delay is already played on the new entry.
    Step(2, 0.25f);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "Idle");
    Step(1, 0.25f);
    EXPECT_EQ(state.GetCurrent(0), hit);
    EXPECT_NEAR(hit->TrackTime(), 0.15f, 1e-5f);
}

TEST_F(AnimationStateTest, EventsAndCompletionsFireOnceEachCycleOnTheFrameTheyArePassed) {
    state.SetAnimation(0, "Walk", true);
    // An update of zero length still fires the event that sits at time 0.
    Step(1, 0.0f);
    EXPECT_EQ(trace, (std::vector<std::string>{"start Walk", "step Walk"}));
    trace.clear();
    Step(2, 0.25f);
    EXPECT_EQ(trace, (std::vector<std::string>{"step Walk"}));
    trace.clear();
    // Walk lasts one second, so this reaches the cycle's end: the completion comes first, then the
    // time 0 event of the next cycle.
    Step(2, 0.25f);
    EXPECT_EQ(trace, (std::vector<std::string>{"complete Walk", "step Walk"}));
    trace.clear();
    // From 1.0 s to 3.0 s no event may be skipped or merged. Each cycle gives its middle step, its
    // completion and the opening step of the next.
    Step(1, 2.0f);  // two cycles at once
    EXPECT_EQ(trace, (std::vector<std::string>{"step Walk", "complete Walk", "step Walk", "step Walk",
                                               "complete Walk", "step Walk"}));
}

TEST_F(AnimationStateTest, TracksRunSideBySideAndAnUnknownNameIsRefusedWithAnError) {
    state.SetAnimation(0, "Idle", true);
    state.SetAnimation(2, "Hit", false);
    Step(4, 0.25f);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "Idle");
    // A one-shot with nothing queued behind it remains the track's current entry after it
    // completes.
    EXPECT_TRUE(state.GetCurrent(2)->IsComplete());
    // A refused name returns null and leaves the playing animation alone, as the check on track 0
    // below confirms.
    EXPECT_EQ(state.SetAnimation(0, "Nope", true), nullptr);
    EXPECT_EQ(state.AddAnimation(0, "Nope", true, 0.0f), nullptr);
    EXPECT_EQ(Log::Count(LogLevel::Error, "Animation not found: Nope"), 2);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "Idle");
    state.ClearTracks();
    EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST_F(AnimationStateTest, AQueuedEntryOnAnEmptyTrackWaitsForItsDelay) {
    const auto hit = state.AddAnimation(1, "Hit", false, 0.5f);
    // The start is reported when the entry is queued, although its time stands still during the
    // delay: after 0.75 s only 0.25 s has been played.
    EXPECT_EQ(trace, (std::vector<std::string>{"start Hit"}));
    Step(3, 0.25f);  // 0.25 s past the wait
    EXPECT_NEAR(hit->TrackTime(), 0.25f, 1e-5f);
}

// The attack's hit event reaches a scene renderer's listener on the frame its time is passed, slowed by
// the renderer's time scale.
TEST(SkeletonRendererEventsTest, TheHitEventFiresOnTheFrameItsTimeIsPassed) {
    Log::SetEchoToStderr(false);
    Engine engine;
    auto& doll = engine.CreateObject("doll").AddComponent<SkeletonAnimation>();
    ASSERT_TRUE(doll.Initialize(SmallSkeleton()));
    int frame = 0;
    // Stays -1 until the event fires, which is also what ends the loop early.
    int hitFrame = -1;
    doll.GetAnimationState()->OnEvent.Add([&](TrackEntry&, const EventData& e) {
        if (e.name == "hit") hitFrame = frame;
    });
    doll.GetAnimationState()->SetAnimation(0, "Hit", false);
    doll.SetTimeScale(0.5f);
    // Each frame plays 0.0625 s, so seven frames give 0.4375 s and the eighth reaches 0.5 s. The
    // listener runs inside Step, before the loop counts on, and so records the right frame.
    for (frame = 1; frame <= 8 && hitFrame < 0; ++frame) engine.Step(0.125f);
    EXPECT_EQ(hitFrame, 8);  // 8 x 0.125 s x 0.5 = 0.5 s of animation
}

}  // namespace
}  // namespace engine
