// The engine's lists that are indexed and compacted in bulk keep the order and safety of plain lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Routine.h"
#include "engine/log/Log.h"
#include "engine/pool/ObjectPool.h"

namespace engine {
namespace {

// Does nothing by itself; it serves as an owner for calls and routines and as a target for weak
// references.
class Idle : public Component {};

// Adds one for each frame it runs and never ends on its own. The counter is held by reference, so
// it must outlive the routine.
Routine Forever(int& steps) {
    for (;;) {
        ++steps;
        co_await NextFrame{};
    }
}

// The call due at 0.05 is scheduled before the one due at 0.01, and a single step of 0.1 makes
// both due. They run in the order they were scheduled, not in the order of their due times.
TEST(BulkStructuresTest, DelayedCallsRunInSchedulingOrderAndGoWithTheirOwner) {
    Engine engine;
    auto& keeper = engine.CreateObject("keeper").AddComponent<Idle>();
    auto& doomed = engine.CreateObject("doomed").AddComponent<Idle>();
    std::vector<std::string> ran;
    engine.ScheduleCall(keeper, 0.05f, [&] { ran.push_back("late due"); });
    engine.ScheduleCall(keeper, 0.01f, [&] {
        ran.push_back("early due");
        // Due at once, but scheduled by a due call: it waits for the next frame.
        engine.ScheduleCall(keeper, 0.0f, [&] { ran.push_back("scheduled while running"); });
    });
    engine.ScheduleCall(doomed, 0.01f, [&] { ran.push_back("owner gone"); });
    // Its owner goes before the call is due, so the call must be dropped rather than run late.
    engine.DestroyImmediate(doomed.GetGameObject());
    engine.Step(0.1f);
    EXPECT_EQ(ran, (std::vector<std::string>{"late due", "early due"}));
    engine.Step(0.1f);
    EXPECT_EQ(ran.back(), "scheduled while running");
    EXPECT_EQ(ran.size(), 3u);
}

TEST(BulkStructuresTest, StoppingOneOwnersRoutinesAmongManyLeavesTheOthersRunning) {
    Engine engine;
    std::vector<Idle*> owners;
    // Sized once and never resized, because the routines keep references to its elements.
    std::vector<int> steps(200, 0);
    for (int i = 0; i < 200; ++i) {
        owners.push_back(&engine.CreateObject("o" + std::to_string(i)).AddComponent<Idle>());
        owners.back()->StartRoutine(Forever(steps[static_cast<std::size_t>(i)]));
        owners.back()->StartRoutine(Forever(steps[static_cast<std::size_t>(i)]));
    }
    // Every second owner goes, so the routines to remove lie scattered between those that must
    // stay.
    for (int i = 0; i < 200; i += 2) engine.Destroy(owners[static_cast<std::size_t>(i)]->GetGameObject());
    engine.Step();
    // Taken after the step in which the destroys land; from here on the counters of the destroyed
    // owners must stand still.
    const std::vector<int> before = steps;
    engine.StepFrames(3);
    // Two routines per owner over three frames add 6 for each survivor.
    for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i] - before[i], i % 2 == 0 ? 0 : 6) << i;
    // 100 owners are left with two routines each.
    EXPECT_EQ(engine.Routines().Count(), 200u);
    EXPECT_EQ(engine.Routines().IdsOf(owners[1]).size(), 2u);
    EXPECT_TRUE(engine.Routines().IdsOf(owners[0]).empty());
}

// The ids are captured by reference because the first listener is added before the second has one.
// Listeners change the list while Invoke walks it: one removed before its turn must not run, and
// one added during the call waits for the next Invoke.
TEST(BulkStructuresTest, AnEventSurvivesListenersThatRemoveOthersThemselvesOrTheEvent) {
    auto event = std::make_unique<Event<int>>();
    std::vector<std::string> ran;
    int second = 0;
    int self = 0;
    event->Add([&](int) {
        ran.push_back("first");
        event->Remove(second);
    });
    second = event->Add([&](int) { ran.push_back("second"); });
    self = event->Add([&](int) {
        ran.push_back("self");
        event->Remove(self);
        event->Add([&](int) { ran.push_back("added"); });
    });
    event->Invoke(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "self"}));
    // First and added remain; second and self are gone.
    EXPECT_EQ(event->Count(), 2u);
    ran.clear();
    // The first listener removes the same id again, which must have no effect on those still
    // there.
    event->Invoke(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "added"}));

    // The call goes through a plain pointer because a listener destroys the event halfway. Invoke
    // has to keep the listeners it is walking alive, so that the one after still runs.
    Event<int>* raw = event.get();
    raw->Add([&](int) { event.reset(); });
    raw->Add([&](int) { ran.push_back("after the event went"); });
    raw->Invoke(1);
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(ran.back(), "after the event went");
}

TEST(BulkStructuresTest, ThePoolsCheckKnowsAWeakReferenceByItselfEvenOnceItsObjectIsGone) {
    Log::SetEchoToStderr(false);
    // Messages captured earlier would otherwise count towards the errors expected below.
    Log::ClearCaptured();
    Engine engine;
    std::vector<WeakRef<Idle>> made;
    for (int i = 0; i < 3; ++i) made.emplace_back(&engine.CreateObject("p").AddComponent<Idle>());
    std::size_t next = 0;
    // Hands out the prepared references in order; the two Get calls below use up two of the three.
    ObjectPool<WeakRef<Idle>> pool([&] { return made[next++]; });
    const WeakRef<Idle> a = pool.Get();
    const WeakRef<Idle> b = pool.Get();
    EXPECT_TRUE(pool.Release(a));
    EXPECT_FALSE(pool.Release(a));
    // From here both references are empty. A check that compared the objects they point to would
    // see two equal nulls and wrongly refuse b.
    engine.DestroyImmediate(a->GetGameObject());
    engine.DestroyImmediate(b->GetGameObject());
    // Two references to gone objects are still two elements; the same one twice is refused.
    EXPECT_TRUE(pool.Release(b));
    EXPECT_FALSE(pool.Release(b));
    EXPECT_EQ(pool.CountInactive(), 2);
    // One error for each refused release: the second of a and the second of b.
    EXPECT_EQ(Log::Count(LogLevel::Error, "already been released"), 2);
    EXPECT_EQ(pool.DropInactive([](const WeakRef<Idle>& ref) { return !ref; }), 2);
    // DropInactive took a out of the pool, so returning it is no longer a repeat.
    EXPECT_TRUE(pool.Release(a));
}

}  // namespace
}  // namespace engine
