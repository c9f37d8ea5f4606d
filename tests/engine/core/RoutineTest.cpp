/*
 * Starts coroutines on a component of a real Engine, advances frames by hand and checks what was
 * recorded in between. Most tests compare an ordered trace of strings, others a flag, a counter or
 * the number of live routines. The routines write through references or pointers handed to them,
 * so those targets have to outlive every resume. StartRoutine already runs a body up to its first
 * wait; whatever follows needs an engine step.
 */
#include "engine/core/Routine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

class Host : public Component {};

class RoutineTest : public ::testing::Test {
protected:
    Engine engine;
    // Built from the engine above it, so the engine has to stay declared first. The reference
    // points at a component inside the engine's object, not at a copy.
    Host& host = engine.CreateObject("host").AddComponent<Host>();
    std::vector<std::string> trace;
};

// The name is taken by value so that it lives in the coroutine frame; a reference to the caller's
// temporary string would dangle after the first wait. With "a" and 2 frames it records a.begin at
// once, then a.0 and a.1 on the next two steps.
Routine Steps(std::vector<std::string>& trace, std::string name, int frames) {
    trace.push_back(name + ".begin");
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame{};
        trace.push_back(name + "." + std::to_string(i));
    }
}

TEST_F(RoutineTest, RunsSynchronouslyToItsFirstWaitThenStepsInStartOrder) {
    host.StartRoutine(Steps(trace, "a", 2));
    host.StartRoutine(Steps(trace, "b", 2));
    EXPECT_EQ(trace, (std::vector<std::string>{"a.begin", "b.begin"}));
    engine.Step();
    engine.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"a.begin", "b.begin", "a.0", "b.0", "a.1", "b.1"}));
    // After a.1 and b.1 both loops have run out, and finished routines are gone from the count
    // without a further step.
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

// The real wait comes first, so the scaled one only begins once realDone is set, still at time
// scale zero in the test.
Routine WaitBoth(bool& scaledDone, bool& realDone) {
    co_await WaitRealSeconds{0.5f};
    realDone = true;
    co_await WaitSeconds{0.5f};
    scaledDone = true;
}

TEST_F(RoutineTest, ScaledWaitsStandStillAtTimeScaleZeroWhileRealWaitsGoOn) {
    bool scaledDone = false;
    bool realDone = false;
    Time::SetTimeScale(0.0f);
    host.StartRoutine(WaitBoth(scaledDone, realDone));
    engine.StepSeconds(0.6f, 0.1f);
    EXPECT_TRUE(realDone);
    engine.StepSeconds(5.0f, 0.1f);
    EXPECT_FALSE(scaledDone);
    EXPECT_FLOAT_EQ(Time::GameTime(), 0.0f);
    Time::SetTimeScale(1.0f);
    // With the scale back at 1, 0.45 seconds leave the 0.5 second wait unfinished, and 0.1 more
    // take it to 0.55.
    engine.StepSeconds(0.45f, 0.1f);
    EXPECT_FALSE(scaledDone);
    engine.StepSeconds(0.1f, 0.1f);
    EXPECT_TRUE(scaledDone);
}

Routine Child(std::vector<std::string>& trace) {
    trace.push_back("child.begin");
    co_await NextFrame{};
    trace.push_back("child.end");
}

Routine Parent(std::vector<std::string>& trace) {
    // The child starts inside this wait and the parent resumes in the frame the child ends, so
    // child.end and parent.after come from one step.
    co_await Child(trace);
    trace.push_back("parent.after");
    // The trace holds three entries here and nothing else adds to it, so the condition stays false
    // and only a stop can end the routine.
    co_await WaitUntil{[&trace] { return trace.size() > 10; }};
    trace.push_back("never");
}

TEST_F(RoutineTest, NestedRoutinesResumeTheirParentAndStopWithTheirObject) {
    host.StartRoutine(Parent(trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"child.begin"}));
    engine.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"child.begin", "child.end", "parent.after"}));
    // Switching the object off drops the waiting parent for good: switching it on again does not
    // bring the routine back.
    host.GetGameObject().SetActive(false);
    EXPECT_EQ(engine.Routines().Count(), 0u);
    host.GetGameObject().SetActive(true);
    engine.StepFrames(3);
    EXPECT_EQ(trace.size(), 3u);
}

// The pointer is taken by value, so the frame owns a share of the int through the suspension, and
// the condition's capture owns another.
Routine WaitOnShared(std::shared_ptr<int> flag) {
    // Named, so no temporary holding the capture spans the suspension.
    WaitUntil set{[flag] { return *flag != 0; }};
    co_await set;
    *flag += 1;
}

TEST_F(RoutineTest, ConditionCapturingOwnedStateIsReleasedExactlyOnce) {
    auto flag = std::make_shared<int>(0);
    host.StartRoutine(WaitOnShared(flag));
    engine.Step();
    *flag = 1;
    engine.Step();
    EXPECT_EQ(*flag, 2);
    // Only the test's own share is left: the parameter and the capture were both given up, and
    // neither was given up twice.
    EXPECT_EQ(flag.use_count(), 1);
}

Routine Fails() {
    co_await NextFrame{};
    throw std::runtime_error("broken routine");
}

TEST_F(RoutineTest, ExceptionInARoutineIsLoggedAndOthersGoOn) {
    // Started first, so it throws before the other routine has its turn in the same frame.
    host.StartRoutine(Fails());
    host.StartRoutine(Steps(trace, "ok", 1));
    engine.Step();
    EXPECT_EQ(Log::Count(LogLevel::Error, "broken routine"), 1);
    EXPECT_EQ(trace.back(), "ok.0");
}

Routine AtEndOfFrame(std::vector<std::string>& trace) {
    co_await EndOfFrame{};
    trace.push_back("eof");
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrame) {
    host.StartRoutine(AtEndOfFrame(trace));
    const long frame = Time::FrameCount();
    engine.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"eof"}));
    EXPECT_EQ(Time::FrameCount(), frame + 1);
}

TEST_F(RoutineTest, DelayedCallRunsOnGameTimeWhileItsComponentLives) {
    int calls = 0;
    host.InvokeLater(0.5f, [&] { ++calls; });
    engine.StepSeconds(0.4f, 0.1f);
    // Game time stands at 0.4 of 0.5 seconds here; 0.2 more bring the call. The second call is
    // still pending when its object is destroyed, so the count stays at 1.
    EXPECT_EQ(calls, 0);
    engine.StepSeconds(0.2f, 0.1f);
    EXPECT_EQ(calls, 1);
    auto& other = engine.CreateObject("other").AddComponent<Host>();
    other.InvokeLater(0.5f, [&] { ++calls; });
    Destroy(other.GetGameObject());
    engine.StepSeconds(1.0f, 0.1f);
    EXPECT_EQ(calls, 1);
}

// Turns an object off when the routine holding it ends, however it ends.
struct DeactivateOnExit {
    // Not owned: the target must still exist when the guard is destroyed.
    GameObject* target;
    ~DeactivateOnExit() { target->SetActive(false); }
};

// The guard lives in the coroutine frame and the loop has no exit, so its destructor runs when the
// suspended frame is destroyed.
Routine HoldsGuard(GameObject* target) {
    DeactivateOnExit guard{target};
    for (;;) co_await NextFrame{};
}

Routine Forever() {
    for (;;) co_await NextFrame{};
}

TEST_F(RoutineTest, RoutineWhoseEndingStopsOtherRoutinesIsSafe) {
    auto& other = engine.CreateObject("other").AddComponent<Host>();
    const int id = host.StartRoutine(HoldsGuard(&other.GetGameObject()));
    other.StartRoutine(Forever());
    other.StartRoutine(Forever());
    // Stopping this routine runs the guard's destructor, which switches the other object off and
    // so stops its two routines while this call is still at work. All three must be gone
    // afterwards.
    host.StopRoutine(id);
    EXPECT_FALSE(other.GetGameObject().ActiveSelf());
    EXPECT_EQ(engine.Routines().Count(), 0u);
    engine.Step();
}

Routine DestroysItsOwnObject(Component* self, std::vector<std::string>* trace) {
    co_await NextFrame{};
    // The body keeps running after its object is destroyed, so its frame has to last until the
    // next wait. From here on self must not be used, nor host in the test.
    DestroyImmediate(self->GetGameObject());
    trace->push_back("after-destroy");
    co_await NextFrame{};
    trace->push_back("never");
}

TEST_F(RoutineTest, RoutineThatDestroysItsOwnObjectEndsAtItsNextWait) {
    host.StartRoutine(DestroysItsOwnObject(&host, &trace));
    engine.StepFrames(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"after-destroy"}));
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

}  // namespace
}  // namespace engine
