// One frame traced from end to end: its phases run in the order Engine.h writes down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

using Trace = std::vector<std::string>;

// Each hook leaves one entry in the shared trace, and Update also queues the victim's destruction,
// so "deferred destroy" can only be written later by the Victim.
class Tracer : public Component {
public:
    Trace* trace = nullptr;
    GameObject* victim = nullptr;
    void Start() override { trace->push_back("start"); }
    void Update() override {
        trace->push_back("step");
        if (victim) GetEngine().Destroy(*victim);
        // Clearing the pointer keeps a later Update from destroying the same object twice.
        victim = nullptr;
    }
    void LateUpdate() override { trace->push_back("late step"); }
};

class Victim : public Component {
public:
    Trace* trace = nullptr;
    void OnDestroy() override { trace->push_back("deferred destroy"); }
};

Routine Traced(Trace& trace) {
    // Waiting first keeps "routine" out of the trace until the frame resumes the coroutine.
    co_await NextFrame{};
    trace.push_back("routine");
    co_await EndOfFrame{};
    trace.push_back("end-of-frame routine");
}

TEST(FrameOrderTest, OneFrameRunsItsPhasesInTheDocumentedOrder) {
    Log::SetEchoToStderr(false);
    Engine engine;
    Trace trace;
    engine.Scenes().AddToBuild("First", [] {});
    engine.Scenes().AddToBuild("Next", [&trace] { trace.push_back("background scene load"); });
    engine.Scenes().LoadScene("First");

    GameObject& object = engine.CreateObject("Tracer");
    // The tracer and the victim must outlive "First", because "Next" replaces it in the middle of
    // the traced frame and the end-of-frame entry is still to come.
    engine.DontDestroyOnLoad(object);
    Tracer& tracer = object.AddComponent<Tracer>();
    tracer.trace = &trace;
    GameObject& victim = engine.CreateObject("Victim");
    engine.DontDestroyOnLoad(victim);
    victim.AddComponent<Victim>().trace = &trace;
    tracer.victim = &victim;

    // Each is set up before the frame, the later phases first, so only the frame's order can sort them.
    engine.AddFrameHook(FramePhase::Render, [&trace] { trace.push_back("render"); });
    // A step of 1.0 lets the background load get through within a single frame, where the trace
    // expects it.
    engine.Scenes().SetAsyncStep(1.0f);
    engine.Scenes().LoadSceneAsync("Next");
    Tweens::DelayedCall(0.0f, [&trace] { trace.push_back("tween"); });
    tracer.InvokeLater(0.0f, [&trace] { trace.push_back("delayed call"); });
    tracer.StartRoutine(Traced(trace));
    engine.AddFrameHook(FramePhase::Input, [&trace] { trace.push_back("input"); });
    engine.Post([&trace] { trace.push_back("posted callback"); });
    // Zero delays mean due in the next frame, not run on the spot, so the set-up must have written
    // nothing yet.
    ASSERT_TRUE(trace.empty());

    engine.Step();
    EXPECT_EQ(trace, (Trace{"posted callback", "input", "start", "step", "routine", "delayed call", "tween",
                            "late step", "deferred destroy", "background scene load", "render",
                            "end-of-frame routine"}));
}

}  // namespace
}  // namespace engine
