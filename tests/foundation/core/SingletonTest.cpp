/*
 * Checks how a Singleton component is found, created, kept and released across scene loads and
 * engines. Instance returns the registered component, else one found in the scene, else a newly
 * created one. The creation hook then registers the component, detaches it and moves it to the
 * persistent scene, or destroys its object if another is already registered. Hooks of objects made
 * in a scene's build run after the build returns, and destruction completes on a step, so the
 * tests load or step before they check.
 */
#include "foundation/core/Singleton.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/log/Log.h"
#include "tests/foundation/core/SceneFixture.h"

namespace {

// An override of OnCreate must call the base hook, which does the singleton's registration work.
// The counter shows how often the hook ran.
class SceneChanger : public Singleton<SceneChanger> {
public:
    int creations = 0;
    void OnCreate() override {
        ++creations;
        Singleton<SceneChanger>::OnCreate();
    }
};

// Reaches the singleton from its own creation hook, as start-up components do.
class EarlyCaller : public engine::Component {
public:
    SceneChanger* seen = nullptr;
    void OnCreate() override { seen = &SceneChanger::Instance(); }
};

using SingletonTest = SceneFixture;

TEST_F(SingletonTest, InstanceCreatesPersistentObjectNamedAfterType) {
    SceneChanger& made = SceneChanger::Instance();
    EXPECT_EQ(made.GetGameObject().Name(), "SceneChanger");
    EXPECT_EQ(made.creations, 1);
    EXPECT_EQ(made.GetGameObject().Scene(), engine::Engine::kPersistentScene);
    // A second call returns the same component and leaves the object count at 1.
    EXPECT_EQ(&SceneChanger::Instance(), &made);
    EXPECT_EQ(engine.ObjectCount(), 1u);
}

TEST_F(SingletonTest, InstanceFindsSceneComponent) {
    SceneChanger* placed = nullptr;
    // The lambda captures the test's locals by reference, so it has to run while they are alive;
    // LoadScene runs it before returning.
    build = [&] { placed = &engine.CreateObject("Changer").AddComponent<SceneChanger>(); };
    engine.Scenes().LoadScene("Main");
    EXPECT_EQ(&SceneChanger::Instance(), placed);
    // One object in total means that Instance adopted the placed component and created none.
    EXPECT_EQ(engine.ObjectCount(), 1u);
}

TEST_F(SingletonTest, LaterDuplicateDestroysItsOwnObject) {
    SceneChanger* first = nullptr;
    SceneChanger* second = nullptr;
    build = [&] { first = &engine.CreateObject("Changer").AddComponent<SceneChanger>(); };
    engine.Scenes().LoadScene("Main");
    build = [&] {
        engine::GameObject& holder = engine.CreateObject("Holder");
        second = &engine.CreateObject("Changer2", &holder.GetTransform()).AddComponent<SceneChanger>();
    };
    engine.Scenes().LoadScene("Gameplay");
    // The weak reference is taken before the step because the step removes the object, after which
    // the raw pointer must not be used.
    engine::WeakRef<SceneChanger> duplicate(second);
    engine.Step();

    EXPECT_FALSE(duplicate);
    EXPECT_NE(engine.Find("Holder"), nullptr);  // only the duplicate's own object goes
    EXPECT_EQ(&SceneChanger::Instance(), first);
    EXPECT_EQ(first->GetGameObject().Scene(), engine::Engine::kPersistentScene);
}

TEST_F(SingletonTest, ComponentRegisteredBeforeItsCreationHookKeepsItself) {
    EarlyCaller* caller = nullptr;
    SceneChanger* placed = nullptr;
    build = [&] {
        // The caller comes first, so its hook asks for the instance before the placed component's
        // own hook has run. That later hook then finds itself registered and must not take itself
        // for a duplicate.
        caller = &engine.CreateObject("Caller").AddComponent<EarlyCaller>();
        placed = &engine.CreateObject("Changer").AddComponent<SceneChanger>();
    };
    engine.Scenes().LoadScene("Main");
    engine::WeakRef<SceneChanger> kept(placed);
    engine.Step();

    EXPECT_EQ(caller->seen, placed);
    ASSERT_TRUE(kept);
    EXPECT_EQ(placed->creations, 1);
    EXPECT_EQ(&SceneChanger::Instance(), placed);
    // An object of this name would mean that Instance had created a second component instead of
    // finding the placed one.
    EXPECT_EQ(engine.Find("SceneChanger"), nullptr);
    EXPECT_EQ(placed->GetGameObject().Scene(), engine::Engine::kPersistentScene);
}

TEST_F(SingletonTest, CreationDetachesFromParentAndSurvivesSceneLoads) {
    SceneChanger* placed = nullptr;
    build = [&] {
        engine::GameObject& root = engine.CreateObject("Root");
        root.GetTransform().SetLocalPosition({5.0f, 5.0f, 0.0f});
        placed = &engine.CreateObject("Changer", &root.GetTransform()).AddComponent<SceneChanger>();
        placed->GetTransform().SetLocalPosition({1.0f, 2.0f, 0.0f});
    };
    engine.Scenes().LoadScene("Main");
    EXPECT_EQ(placed->GetTransform().Parent(), nullptr);
    // Detaching keeps the local position, not the world one: under a root at (5, 5) the object
    // stood at (6, 7), and it ends at (1, 2).
    EXPECT_EQ(placed->GetTransform().Position(), engine::Vector3(1.0f, 2.0f, 0.0f));

    build = [] {};
    engine.Scenes().LoadScene("Gameplay");
    engine.Step();
    EXPECT_EQ(&SceneChanger::Instance(), placed);
    EXPECT_EQ(engine.Find("Root"), nullptr);
}

TEST_F(SingletonTest, DestructionClearsRegistration) {
    SceneChanger& first = SceneChanger::Instance();
    // The registration is gone after the step, so the next Instance call builds a new object.
    engine::Destroy(first.GetGameObject());
    engine.Step();
    EXPECT_FALSE(SceneChanger::HasInstance());
    SceneChanger& next = SceneChanger::Instance();
    EXPECT_EQ(next.GetGameObject().Name(), "SceneChanger");
    EXPECT_EQ(engine.ObjectCount(), 1u);
}

// Uses no fixture, since that would keep an engine of its own alive. The registration outlives the
// first engine's scope, yet it must read as none, and the next Instance must belong to the second
// engine.
TEST(SingletonAcrossEngines, RegistrationFromAnEarlierEngineReadsAsNone) {
    {
        engine::Engine first;
        SceneChanger::Instance();
        EXPECT_TRUE(SceneChanger::HasInstance());
    }
    EXPECT_FALSE(SceneChanger::HasInstance());
    engine::Engine second;
    SceneChanger& made = SceneChanger::Instance();
    EXPECT_EQ(&made.GetEngine(), &second);
}

}  // namespace
