// Delayed calls, tween callbacks and routines started by a component belong to it: once it is destroyed
// (alone, with its object, or with its scene) none of them runs, and none of the callbacks checks for it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/DelayCall.h"

namespace {

class Starter : public engine::Component {
public:
    // Lets the run with a living owner prove that the callback reached this object, apart from the
    // outside counter.
    int runs = 0;
    void Hit() { ++runs; }
};

// Each starts something on the owner that would bump `counter` (and the owner's own count) in 0.5 s.
struct Mechanism {
    // Appears in the failure trace, and the test compares it with "tween completion" to choose the
    // expected count, so that name has to change in both places.
    std::string name;
    std::function<void(Starter& owner, int& counter)> start;
};

// The coroutine holds both arguments as references, and neither is checked after the wait. It must
// therefore not be resumed once the owner is gone, which is what the test demands.
engine::Routine HitLater(Starter& owner, int& counter) {
    co_await engine::WaitSeconds{0.5f};
    ++counter;
    owner.Hit();
}

const std::vector<Mechanism>& Mechanisms() {
    // One row for each way to start delayed work. Owner and counter come in as arguments and are
    // not stored in the rows, so one static table serves every engine the test creates.
    static const std::vector<Mechanism> rows{
        {"DelayCall",
         [](Starter& owner, int& counter) {
             DelayCall::Call(owner, 0.5f, [&owner, &counter] { ++counter, owner.Hit(); });
         }},
        {"delayed call", [](Starter& owner, int& counter) {
             owner.InvokeLater(0.5f, [&owner, &counter] { ++counter, owner.Hit(); });
         }},
        {"delayed member call",
         [](Starter& owner, int& counter) {
             // The member call can change only runs, so a second timer with the same delay raises
             // the counter and the row gives the same totals as the others.
             owner.Invoke(&Starter::Hit, 0.5f);
             owner.InvokeLater(0.5f, [&counter] { ++counter; });
         }},
        {"tween completion",
         [](Starter& owner, int& counter) {
             // A tween that ends normally raises the counter twice, in OnComplete and again in
             // OnKill. When its owner goes, the expected 0 means that OnKill must stay silent as
             // well.
             engine::Tweens::ToUnbound([] { return 0.0f; }, [](float) {}, 1.0f, 0.5f)
                 ->SetOwner(owner)
                 .OnComplete([&owner, &counter] { ++counter, owner.Hit(); })
                 .OnKill([&counter] { ++counter; });
         }},
        {"tween delayed call",
         [](Starter& owner, int& counter) {
             engine::Tweens::DelayedCall(0.5f, [&owner, &counter] { ++counter, owner.Hit(); })->SetOwner(owner);
         }},
        {"sequence callback",
         [](Starter& owner, int& counter) {
             auto sequence = engine::Tweens::CreateSequence();
             sequence->AppendInterval(0.5f).AppendCallback([&owner, &counter] { ++counter, owner.Hit(); });
             // Set on the sequence as a whole, so this one owner has to cover the callback
             // appended inside it.
             sequence->SetOwner(owner);
         }},
        {"routine", [](Starter& owner, int& counter) { owner.StartRoutine(HitLater(owner, counter)); }},
    };
    return rows;
}

// None is the control case: it proves that each mechanism really fires, without which the zero
// counts would mean nothing.
enum class End { None, Component, Object, SceneUnload };

struct Ending {
    std::string name;
    End end;
};

TEST(OwnedTimersTest, NothingAnOwnerStartedRunsAfterItIsGone) {
    engine::Log::SetEchoToStderr(false);
    const std::vector<Ending> endings{{"owner lives", End::None},
                                      {"component destroyed", End::Component},
                                      {"object destroyed", End::Object},
                                      {"scene unloaded", End::SceneUnload}};
    for (const Mechanism& mechanism : Mechanisms()) {
        for (const Ending& ending : endings) {
            SCOPED_TRACE(mechanism.name + ", " + ending.name);
            engine::Log::ClearCaptured();
            // A new engine for each pair, so that no timer left from the previous pair can reach
            // this one's counter.
            engine::Engine engine;
            Starter* owner = nullptr;
            // The pointer is filled in when the scene is built, so it stays null until LoadScene
            // runs this lambda.
            engine.Scenes().AddToBuild("Main", [&] { owner = &engine.CreateObject("Owner").AddComponent<Starter>(); });
            engine.Scenes().AddToBuild("Gameplay", [] {});
            ASSERT_TRUE(engine.Scenes().LoadScene("Main"));
            ASSERT_NE(owner, nullptr);
            engine.Step();
            int counter = 0;
            mechanism.start(*owner, counter);
            // The owner ends at 0.2 s, before the work falls due at 0.5 s. The later step runs to
            // 1.2 s, well past that time.
            engine.StepSeconds(0.2f);
            switch (ending.end) {
                case End::None: break;
                case End::Component: engine.Destroy(*owner); break;
                case End::Object: engine.Destroy(owner->GetGameObject()); break;
                case End::SceneUnload: ASSERT_TRUE(engine.Scenes().LoadScene("Gameplay")); break;
            }
            engine.StepSeconds(1.0f);
            if (ending.end == End::None) {
                EXPECT_EQ(counter, mechanism.name == "tween completion" ? 2 : 1);
                // Only this branch may read owner; after the other endings the pointer dangles,
                // and the counter alone is checked.
                EXPECT_EQ(owner->runs, 1);
            } else {
                EXPECT_EQ(counter, 0);
            }
            // Dropping the pending work must also be silent, with no line logged in any of the
            // endings.
            EXPECT_TRUE(engine::Log::Captured().empty());
        }
    }
}

}  // namespace
