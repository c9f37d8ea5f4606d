// Hooks that destroy, create, deactivate or load while the engine walks its lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

using Trace = std::vector<std::string>;

// The values index both kHookNames and Script::actions, so a new hook has to be added at the same
// position in the names and the array enlarged with it.
enum class Hook { Create, Enable, Start, Update, Disable, Destroy };
constexpr const char* kHookNames[] = {"create", "enable", "start", "update", "disable", "destroy"};
using Action = std::function<void(Component&)>;

// Optional behaviour for each hook; every hook that runs is traced as "<label>.<hook>".
struct Script {
    std::string label;
    // Null means the hooks run their actions without leaving a trace.
    Trace* trace = nullptr;
    Action actions[6];

    // Returns the script itself so calls can be chained. A second action for the same hook
    // replaces the first.
    Script& On(Hook hook, Action action) {
        actions[static_cast<int>(hook)] = std::move(action);
        return *this;
    }
};

// On returns a reference into the temporary, so the result is copied out of it before the
// temporary ends.
Script Doing(Hook hook, Action action) { return Script{}.On(hook, std::move(action)); }

// Takes the script by value and fills in only the label and the trace, keeping its actions.
// Without a script the component just traces.
Script Traced(std::string label, Trace& trace, Script script = {}) {
    script.label = std::move(label);
    script.trace = &trace;
    return script;
}

class Scripted : public Component {
public:
    explicit Scripted(Script script) : script_(std::move(script)) {}
    void OnCreate() override { Run(Hook::Create); }
    void OnEnable() override { Run(Hook::Enable); }
    void Start() override { Run(Hook::Start); }
    void Update() override { Run(Hook::Update); }
    void OnDisable() override { Run(Hook::Disable); }
    void OnDestroy() override { Run(Hook::Destroy); }

private:
    // The entry is written before the action runs, so a hook that destroys its own component is
    // still traced. The action may end this component, and so nothing of it is used after the
    // call.
    void Run(Hook hook) {
        const int index = static_cast<int>(hook);
        if (script_.trace) script_.trace->push_back(script_.label + "." + kHookNames[index]);
        if (script_.actions[index]) script_.actions[index](*this);
    }
    Script script_;
};

// Matches whole lines only: "old3.destroy" does not count an "old30.destroy".
int Occurrences(const Trace& trace, const std::string& line) {
    return static_cast<int>(std::count(trace.begin(), trace.end(), line));
}

class LifecycleHazardTest : public ::testing::Test {
protected:
    // The label names both the object and its trace entries, so Find and Occurrences can use the
    // same word. A null parent makes a root.
    Scripted& Make(const std::string& label, Script script = {}, Transform* parent = nullptr) {
        return engine.CreateObject(label, parent).AddComponent<Scripted>(Traced(label, trace, std::move(script)));
    }
    // Declared before the engine so that it is destroyed after it; destroy hooks that run while
    // the engine ends can still write here.
    Trace trace;
    Engine engine;
};

TEST_F(LifecycleHazardTest, DestroyHooksThatMakeObjectsDuringASceneLoadAreSafe) {
    engine.Scenes().AddToBuild("Old", [this] {
        for (int i = 0; i < 8; ++i) {
            // Both hooks create an object while the load is taking the old scene down, so the list
            // of objects grows during the walk over it. Eight objects with two hooks each leave 16
            // new roots.
            Make("old" + std::to_string(i),
                 Doing(Hook::Disable, [](Component& c) { c.GetEngine().CreateObject("from-disable"); })
                     .On(Hook::Destroy, [](Component& c) { c.GetEngine().CreateObject("from-destroy"); }));
        }
    });
    engine.Scenes().AddToBuild("New", [] {});
    engine.Scenes().LoadScene("Old");
    engine.Scenes().LoadScene("New");
    // What the dying scene made belongs to the new one.
    const auto roots = engine.RootObjects(engine.Scenes().GetActiveScene().handle);
    EXPECT_EQ(roots.size(), 16u);
    EXPECT_EQ(Occurrences(trace, "old3.destroy"), 1);
    engine.StepFrames(2);
}

TEST(EngineTeardownTest, EndsEverythingEvenWhatDestroyHooksMakeAndDropsPendingWork) {
    Trace trace;
    int lateRuns = 0;
    {
        // The inner scope ends the engine while the trace and the counter are still alive to be
        // checked.
        Engine engine;
        for (int i = 0; i < 8; ++i) {
            const std::string label = "root" + std::to_string(i);
            auto& component = engine.CreateObject(label).AddComponent<Scripted>(
                Traced(label, trace, Doing(Hook::Destroy, [&trace](Component& c) {
                           // Each object appears only while the engine is ending, too late for a
                           // single pass over the existing roots. All eight must still get their
                           // own destroy hook.
                           c.GetEngine().CreateObject("spawned").AddComponent<Scripted>(Traced("spawned", trace));
                       })));
            component.InvokeLater(5.0f, [&lateRuns] { ++lateRuns; });
        }
        Component* first = engine.FindFirst<Scripted>();
        engine.Post([first, &lateRuns] {
            // Uses the component rather than just counting, so a callback run after the objects
            // are gone would touch a destroyed one.
            first->GetGameObject().Name();
            ++lateRuns;
        });
        // Runs the first post. The second is queued after it with no step to follow, and the
        // delayed calls are five seconds away.
        engine.Step();
        engine.Post([first, &lateRuns] {
            first->GetGameObject().Name();
            ++lateRuns;
        });
    }
    EXPECT_EQ(lateRuns, 1);  // the first post ran; the second and the delayed calls were dropped
    EXPECT_EQ(Occurrences(trace, "spawned.create"), 8);
    EXPECT_EQ(Occurrences(trace, "spawned.destroy"), 8);
}

TEST_F(LifecycleHazardTest, ComponentAddedByADisableHookDuringDestroyGoesWithItsObject) {
    // The added component has an empty script, so it adds nothing further when its own disable
    // hook runs and the teardown comes to an end.
    auto& object =
        Make("host", Doing(Hook::Disable, [](Component& c) { c.GetGameObject().AddComponent<Scripted>(Script{}); }))
            .GetGameObject();
    WeakRef<GameObject> ref(object);
    DestroyImmediate(object);
    EXPECT_FALSE(ref);
    // Inactive objects are included, so a leftover component would be found even on a dead or
    // hidden object.
    EXPECT_EQ(engine.FindAll<Scripted>(true).size(), 0u);
    engine.Step();
}

TEST_F(LifecycleHazardTest, ChildMadeByADestroyHookUnderItsDyingObjectGoesWithIt) {
    // The child is attached after its parent has begun to die, so children gathered beforehand
    // would not include it. It must still be destroyed, exactly once.
    auto& component = Make("parent", Doing(Hook::Destroy, [this](Component& c) {
                               Make("late-child", {}, &c.GetTransform());
                           }));
    GameObject& parent = component.GetGameObject();
    DestroyImmediate(parent);
    engine.Step();
    EXPECT_EQ(Occurrences(trace, "late-child.destroy"), 1);
    EXPECT_EQ(engine.ObjectCount(), 0u);
    EXPECT_EQ(engine.Find("late-child"), nullptr);  // walks its parents
}

struct SelfDestroyCase {
    const char* name;
    // Starts the destruction of the scripted component's object tree.
    std::function<void(Scripted& component)> begin;
    bool onChild;  // the scripted component sits on a child and its destroy hook takes the parent
};

class DestroyHookTest : public LifecycleHazardTest, public ::testing::WithParamInterface<SelfDestroyCase> {};

// In the onChild cases the component's object hangs under "parent"; otherwise it is a root and
// "parent" is a bystander. Either way the destroy hook asks again for a destruction already under
// way, and that must not run the hooks a second time.
TEST_P(DestroyHookTest, DestroyHookRunsOnceWhenItDestroysItsOwnTree) {
    auto& parent = engine.CreateObject("parent");
    auto& component = Make("doomed", Doing(Hook::Destroy, [&parent](Component& c) {
                               DestroyImmediate(GetParam().onChild ? parent : c.GetGameObject());
                           }),
                           GetParam().onChild ? &parent.GetTransform() : nullptr);
    // Weak references are taken before the destruction begins, because afterwards only they can
    // tell whether the objects are gone.
    WeakRef<GameObject> parentRef(parent);
    WeakRef<GameObject> ownRef(component.GetGameObject());
    GetParam().begin(component);
    // Carries out the destructions that were only queued; the immediate case has nothing left to
    // do here.
    engine.Step();
    EXPECT_EQ(Occurrences(trace, "doomed.destroy"), 1);
    EXPECT_EQ(Occurrences(trace, "doomed.disable"), 1);
    EXPECT_FALSE(ownRef);
    // The parent survives only where the hook did not aim at it.
    EXPECT_EQ(static_cast<bool>(parentRef), !GetParam().onChild);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DestroyHookTest,
    ::testing::Values(
        SelfDestroyCase{"ComponentDestroyTakesItsObject", [](Scripted& c) { Destroy(c); }, false},
        SelfDestroyCase{"ChildTakesItsParent", [](Scripted& c) { DestroyImmediate(c.GetGameObject()); },
                        true},
        SelfDestroyCase{"DeferredChildTakesItsParent", [](Scripted& c) { Destroy(c.GetGameObject()); },
                        true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifecycleHazardTest, ADuplicateDestroyedAtCreationNeverStarts) {
    // The second of a kind removes itself at creation, as a kept-alive singleton does.
    auto dropSecond = [](Component& c) {
        // The first name removes the whole object, the second only the component. Both removals
        // are deferred, so the doomed component still exists when starts come round and has to be
        // passed over.
        if (c.GetGameObject().Name() == "second") Destroy(c.GetGameObject());
        if (c.GetGameObject().Name() == "second-component") Destroy(c);
    };
    engine.Scenes().AddToBuild("Boot", [&] {
        Make("first", Doing(Hook::Create, dropSecond));
        Make("second", Doing(Hook::Create, dropSecond));
        Make("second-component", Doing(Hook::Create, dropSecond));
    });
    engine.Scenes().LoadScene("Boot");
    // Made before the starts of a frame, as a posted callback does.
    engine.Post([&] {
        auto& parent = engine.CreateObject("second");
        Make("child-of-second", {}, &parent.GetTransform());
        // Added after the child exists: its create hook condemns the object, and the child, which
        // did nothing itself, must not start either.
        parent.AddComponent<Scripted>(Traced("posted", trace, Doing(Hook::Create, dropSecond)));
    });
    engine.StepFrames(2);
    EXPECT_EQ(Occurrences(trace, "first.start"), 1);
    for (const char* label : {"second", "second-component", "posted", "child-of-second"}) {
        EXPECT_EQ(Occurrences(trace, std::string(label) + ".start"), 0) << label;
        EXPECT_EQ(Occurrences(trace, std::string(label) + ".destroy"), 1) << label;
    }
}

TEST_F(LifecycleHazardTest, EnableHookThatTurnsItsObjectOffAgainLeavesTheRestOff) {
    // Keeps the hook quiet during set-up, when creating the component also enables it.
    bool armed = false;
    auto& flipper = Make("flipper", Doing(Hook::Enable, [&armed](Component& c) {
                             if (armed) c.GetGameObject().SetActive(false);
                         }));
    GameObject& object = flipper.GetGameObject();
    object.AddComponent<Scripted>(Traced("second", trace));
    Make("child", {}, &object.GetTransform());
    object.SetActive(false);
    trace.clear();
    armed = true;
    // The first enable hook turns the object off in the middle of the activation. The flipper gets
    // its matching disable, while "second" and the child, not yet enabled, must get neither hook.
    object.SetActive(true);
    armed = false;
    EXPECT_FALSE(object.ActiveInHierarchy());
    EXPECT_EQ(trace, (Trace{"flipper.enable", "flipper.disable"}));
    trace.clear();
    // With the hook disarmed the full order shows: the object's own components as they were added,
    // then its child.
    object.SetActive(true);
    EXPECT_EQ(trace, (Trace{"flipper.enable", "second.enable", "child.enable"}));
}

TEST_F(LifecycleHazardTest, FrameHookRemovedByAnEarlierOneInTheSamePassDoesNotRun) {
    struct Owner {
        int runs = 0;
    };
    auto owner = std::make_unique<Owner>();
    int laterId = 0;
    engine.AddFrameHook(FramePhase::Input, [&] {
        // laterId is captured by reference and filled in below, so by the time this runs it holds
        // the real id of the second hook.
        engine.RemoveFrameHook(laterId);
        owner.reset();
    });
    Owner* raw = owner.get();
    // Holds a plain pointer to the owner, which the first hook has freed by then. Running this
    // hook in the same pass would write to freed memory.
    laterId = engine.AddFrameHook(FramePhase::Input, [raw] { ++raw->runs; });
    engine.Step();
    EXPECT_EQ(owner, nullptr);
}

TEST_F(LifecycleHazardTest, StepHooksThatLoadScenesOrDestroyAheadAreSafe) {
    engine.Scenes().AddToBuild("One", [this] {
        Make("loader", Doing(Hook::Update, [](Component& c) {
                 // Loads in the second frame only, so "after-loader" steps once in the first frame
                 // and is gone before its turn in the second.
                 if (c.GetEngine().GetClock().frameCount == 2) c.GetEngine().Scenes().LoadScene("Two");
             }));
        Make("after-loader");
    });
    engine.Scenes().AddToBuild("Two", [this] {
        Make("killer", Doing(Hook::Update, [](Component& c) {
                 // The killer was made before the victim and steps first, so it removes a
                 // component the same walk has yet to reach, and then its own object.
                 if (GameObject* victim = c.GetEngine().Find("victim")) DestroyImmediate(*victim);
                 DestroyImmediate(c.GetGameObject());
             }));
        Make("victim");
    });
    engine.Scenes().LoadScene("One");
    engine.StepFrames(3);
    // The old scene's later component does not step in the frame its scene went.
    EXPECT_EQ(Occurrences(trace, "after-loader.update"), 1);
    EXPECT_EQ(Occurrences(trace, "victim.update"), 0);
    EXPECT_EQ(Occurrences(trace, "killer.destroy"), 1);
    EXPECT_EQ(engine.ObjectCount(), 0u);
}

TEST_F(LifecycleHazardTest, BuilderThatAddsScenesToTheBuildListIsSafe) {
    int built = 0;
    engine.Scenes().AddToBuild("Boot", [this, &built] {
        // Sixteen additions make the build list grow while one of its own builders is running.
        for (int i = 0; i < 16; ++i) engine.Scenes().AddToBuild("Level" + std::to_string(i), [] {});
        // Reads a capture after the list has grown, so the running builder must not have been
        // moved or freed with the list's storage.
        ++built;
        engine.CreateObject("boot");
    });
    ASSERT_TRUE(engine.Scenes().LoadScene("Boot"));
    EXPECT_EQ(built, 1);
    EXPECT_NE(engine.Find("boot"), nullptr);
    EXPECT_TRUE(engine.Scenes().LoadScene("Level15"));
}

TEST(EngineCurrentTest, EnginesEndedOutOfOrderLeaveTheLiveOneCurrent) {
    auto older = std::make_unique<Engine>();
    auto newer = std::make_unique<Engine>();
    // The newer engine became current when it was made. Ending the older one must not clear that,
    // while ending the last one must.
    older.reset();
    ASSERT_TRUE(Engine::HasCurrent());
    EXPECT_EQ(&Engine::Current(), newer.get());
    newer.reset();
    EXPECT_FALSE(Engine::HasCurrent());
}

}  // namespace
}  // namespace engine
