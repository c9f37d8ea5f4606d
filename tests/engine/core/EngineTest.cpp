/*
 * Pins down the order in which the engine creates, starts, updates and destroys things. Recorder
 * components write a line for each hook they receive, and the tests compare those lines after a
 * scene load, a step or a destroy. Other tests cover scene loading in the background, callbacks
 * posted to later frames and the transform hierarchy. Nearly everything deferred happens inside
 * Engine::Step, so the place of each Step in a test is part of what is checked.
 */
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Lifecycle.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Points at the running fixture's list and is null otherwise, in which case Trace drops the line.
std::vector<std::string>* gTrace = nullptr;

void Trace(const std::string& line) {
    if (gTrace) gTrace->push_back(line);
}

class Recorder : public Component {
public:
    void OnCreate() override { Trace(GetGameObject().Name() + ".create"); }
    void OnEnable() override { Trace(GetGameObject().Name() + ".enable"); }
    void Start() override { Trace(GetGameObject().Name() + ".start"); }
    void Update() override { Trace(GetGameObject().Name() + ".update"); }
    void LateUpdate() override { Trace(GetGameObject().Name() + ".late"); }
    void OnDisable() override { Trace(GetGameObject().Name() + ".disable"); }
    void OnDestroy() override { Trace(GetGameObject().Name() + ".destroy"); }
};

// Looks for a Recorder from inside its own creation hook. The flag starts as true, so reading
// false afterwards shows that the hook ran and changed it.
class Seeker : public Component {
public:
    Recorder* found = nullptr;
    bool foundWasCreated = true;
    void OnCreate() override {
        found = GetEngine().FindFirst<Recorder>();
        foundWasCreated = found && found->IsCreated();
    }
};

// Fails in each frame, to show that one component's exception does not stop the others.
class Thrower : public Component {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        gTrace = &trace;
    }
    // The engine member is destroyed only after TearDown, and its components may still report
    // hooks then; with the pointer cleared those lines go nowhere.
    void TearDown() override { gTrace = nullptr; }
    std::vector<std::string> trace;
    Engine engine;
};

TEST_F(EngineTest, SceneLoadCreatesAllObjectsThenRunsCreationHooksThenStarts) {
    engine.Scenes().AddToBuild("Boot", [this] {
        engine.CreateObject("a").AddComponent<Recorder>();
        engine.CreateObject("b").AddComponent<Recorder>();
    });
    ASSERT_TRUE(engine.Scenes().LoadScene("Boot"));
    // Creation and enabling go object by object, but no Start runs before all creation hooks have,
    // so Start may rely on the other objects being ready. All of it happens inside LoadScene,
    // before a step.
    EXPECT_EQ(trace, (std::vector<std::string>{"a.create", "a.enable", "b.create", "b.enable", "a.start", "b.start"}));
    trace.clear();
    engine.Step();
    // All updates come before the first late update.
    EXPECT_EQ(trace, (std::vector<std::string>{"a.update", "b.update", "a.late", "b.late"}));
    EXPECT_EQ(engine.Scenes().GetActiveScene().name, "Boot");
}

// The seeker is created before the recorder's hook has run, yet finds it, because the scene builds
// all its objects first. A found component may therefore not be ready yet.
TEST_F(EngineTest, FindFirstSeesComponentsWhoseCreationHookHasNotRun) {
    Seeker* seeker = nullptr;
    engine.Scenes().AddToBuild("Main", [&] {
        seeker = &engine.CreateObject("seeker").AddComponent<Seeker>();
        engine.CreateObject("late").AddComponent<Recorder>();
    });
    engine.Scenes().LoadScene("Main");
    ASSERT_NE(seeker->found, nullptr);
    EXPECT_FALSE(seeker->foundWasCreated);
    EXPECT_EQ(seeker->found->GetGameObject().Name(), "late");
}

// Unlike in a scene load, the creation hooks run inside AddComponent, while Start waits for the
// next step and comes just before the first update.
TEST_F(EngineTest, ComponentAddedAtRunTimeStartsOnTheNextFrameBeforeItsFirstStep) {
    auto& object = engine.CreateObject("x");
    object.AddComponent<Recorder>();
    EXPECT_EQ(trace, (std::vector<std::string>{"x.create", "x.enable"}));
    trace.clear();
    engine.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"x.start", "x.update", "x.late"}));
}

// The child is active itself but its parent is not, and that alone holds back its creation hook.
// Activating the parent runs create and enable together.
TEST_F(EngineTest, InactiveObjectDefersCreationUntilActivated) {
    auto& parent = engine.CreateObject("parent");
    parent.SetActive(false);
    auto& child = engine.CreateObject("child", &parent.GetTransform());
    auto& recorder = child.AddComponent<Recorder>();
    EXPECT_FALSE(recorder.IsCreated());
    EXPECT_FALSE(child.ActiveInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"child.create", "child.enable"}));
    parent.SetActive(false);
    EXPECT_EQ(trace.back(), "child.disable");
}

TEST_F(EngineTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesGoDead) {
    auto& object = engine.CreateObject("doomed");
    auto& recorder = object.AddComponent<Recorder>();
    WeakRef<GameObject> objectRef(object);
    WeakRef<Recorder> componentRef(recorder);
    Destroy(object);
    // The object can still be used for the rest of the frame; only the pending flag tells that it
    // is on its way out.
    EXPECT_TRUE(objectRef);
    EXPECT_TRUE(object.IsPendingDestroy());
    engine.Step();
    EXPECT_FALSE(objectRef);
    // The component's handle goes dead with its object, though only the object was destroyed.
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(engine.Find("doomed"), nullptr);
    EXPECT_EQ(trace.back(), "doomed.destroy");
}

TEST_F(EngineTest, DestroyImmediateTakesChildrenAtOnce) {
    auto& parent = engine.CreateObject("p");
    auto& child = engine.CreateObject("c", &parent.GetTransform());
    child.AddComponent<Recorder>();
    WeakRef<GameObject> childRef(child);
    DestroyImmediate(parent);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(trace.back(), "c.destroy");
    // A step afterwards must cope with the objects having gone outside the frame's own clean-up.
    engine.Step();
}

TEST_F(EngineTest, SceneLoadKeepsPersistentObjectsAndDropsTheRest) {
    engine.Scenes().AddToBuild("One", [this] {
        auto& keep = engine.CreateObject("keep");
        // Called while the scene is still being built, so the mark has to hold for an object
        // belonging to that very scene.
        DontDestroyOnLoad(keep);
        engine.CreateObject("drop");
    });
    engine.Scenes().AddToBuild("Two", [] {});
    engine.Scenes().LoadScene("One");
    WeakRef<GameObject> keep(engine.Find("keep"));
    WeakRef<GameObject> drop(engine.Find("drop"));
    // Scenes are numbered from 0 in the order they were added, so 1 is the empty second scene.
    engine.Scenes().LoadScene(1);
    EXPECT_TRUE(keep);
    EXPECT_FALSE(drop);
    EXPECT_EQ(engine.Scenes().GetActiveScene().name, "Two");
}

TEST_F(EngineTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    engine.CreateObject("bad").AddComponent<Thrower>();
    engine.CreateObject("good").AddComponent<Recorder>();
    engine.Step();
    engine.Step();
    // The failing component is not switched off: it throws again in the second frame and is logged
    // again, while the good one updates in both.
    EXPECT_EQ(Log::Count(LogLevel::Error, "Thrower.Update on 'bad': boom"), 2);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "good.update"), 2);
}

TEST_F(EngineTest, HeldBackgroundLoadStopsAtNinetyPercent) {
    engine.Scenes().AddToBuild("Boot", [] {});
    engine.Scenes().AddToBuild("Main", [this] { engine.CreateObject("home"); });
    auto op = engine.Scenes().LoadSceneAsync(1);
    ASSERT_TRUE(op);
    // Holding activation back lets the load progress to 0.9 and no further, without building the
    // scene's objects.
    op->SetAllowSceneActivation(false);
    bool completed = false;
    op->completed.Add([&](AsyncOperation&) { completed = true; });
    float last = 0.0f;
    // Progress may stand still but must never go back, and twenty frames are enough for it to
    // reach the hold.
    for (int i = 0; i < 20; ++i) {
        engine.Step();
        EXPECT_GE(op->Progress(), last);
        last = op->Progress();
    }
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(engine.Find("home"), nullptr);
    op->SetAllowSceneActivation(true);
    // Once released, a single step activates the scene, marks the operation done and raises the
    // completed event.
    engine.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(completed);
    EXPECT_NE(engine.Find("home"), nullptr);
    // A scene name that was never added gives null, so callers check the operation before using
    // it.
    EXPECT_EQ(engine.Scenes().LoadSceneAsync("Nowhere"), nullptr);
}

TEST_F(EngineTest, PostedCallbacksRunOnTheNextFrameNotInsideTheCall) {
    int runs = 0;
    engine.Post([&] {
        ++runs;
        // Posted while the queue is being run, so it must wait for the following frame; otherwise
        // a callback that posts itself again would never let the frame end.
        engine.Post([&] { ++runs; });
    });
    EXPECT_EQ(runs, 0);
    engine.Step();
    EXPECT_EQ(runs, 1);
    engine.Step();
    EXPECT_EQ(runs, 2);
}

// The poster is a copy that outlives its engine, as a late answer from elsewhere might hold one.
// It has to notice that the engine is gone and drop the callback.
TEST(EnginePosterTest, PosterDropsCallbacksOnceItsEngineIsGone) {
    std::function<void(std::function<void()>)> poster;
    int runs = 0;
    {
        Engine engine;
        poster = engine.Poster();
        poster([&] { ++runs; });
        engine.Step();
        EXPECT_EQ(runs, 1);
    }
    poster([&] { ++runs; });  // must not touch the destroyed engine
    EXPECT_EQ(runs, 1);
}

TEST_F(EngineTest, ReparentKeepsWorldPositionWhenAsked) {
    auto& parent = engine.CreateObject("parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetLocalScale({2, 2, 1});
    auto& child = engine.CreateObject("child");
    child.GetTransform().SetPosition({14, 4, 0});
    child.GetTransform().SetParent(&parent.GetTransform(), true);
    EXPECT_FLOAT_EQ(child.GetTransform().Position().x, 14.0f);
    // World position is kept, so the local one is worked out from the parent: (14 - 10) / 2 = 2,
    // with the parent at 10 and a scale of 2.
    EXPECT_FLOAT_EQ(child.GetTransform().LocalPosition().x, 2.0f);
    auto& other = engine.CreateObject("other");
    other.GetTransform().SetLocalPosition({1, 1, 0});
    other.GetTransform().SetParent(&parent.GetTransform(), false);
    // Here the local position is kept instead and the world one follows: 10 + 1 * 2 = 12.
    EXPECT_FLOAT_EQ(other.GetTransform().Position().x, 12.0f);
    // New children go to the end, after the child already there.
    EXPECT_EQ(other.GetTransform().GetSiblingIndex(), 1);
    other.GetTransform().SetAsFirstSibling();
    EXPECT_EQ(parent.GetTransform().GetChild(0), &other.GetTransform());
}

}  // namespace
}  // namespace engine
