/*
 * Checks the object pool through the click effect pool: taking and returning objects, the cap on
 * idle ones, the single pool for each object type, and what happens when a scene unloads under the
 * pool or its objects. The fixture's template builds a burst and counts it, so a test can tell a
 * reused object from a new one. Scene tests assign build before LoadScene, because loading runs it
 * to fill the scene. Weak references show whether an object still exists.
 */
#include "foundation/core/ObjectPoolBase.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "foundation/core/EffectClickPool.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/foundation/core/SceneFixture.h"

namespace {

class ObjectPoolBaseTest : public SceneFixture {
protected:
    ObjectPoolBase<EffectClick>::Prefab BurstTemplate() {
        // The lambda keeps the fixture pointer for the engine and the counter, so the pool must
        // not build objects after the fixture is gone.
        return [this](engine::Transform& parent) -> EffectClick& {
            engine::GameObject& object = engine.CreateObject("Burst", &parent);
            EffectClick& effect = object.AddComponent<EffectClick>();
            auto& burst = engine.CreateObject("Particle", &object.GetTransform()).AddComponent<engine::ParticleSystem>();
            burst.duration = 0.5f;
            effect.particle = &burst;
            // Counts objects built and not objects handed out: when it stays the same across a
            // Spawn, an idle burst was reused.
            ++made;
            return effect;
        };
    }
    // With a null parent the bursts hang under the pool's own object. The fields are filled in
    // after AddComponent, so no object may be requested from the pool before this returns.
    EffectClickPool& PlacePool(engine::Transform* parent = nullptr, bool keep = true) {
        EffectClickPool& pool = engine.CreateObject("ClickPool").AddComponent<EffectClickPool>();
        pool.objectPrefab = BurstTemplate();
        pool.parent = parent;
        pool.dontDestroyOnLoad = keep;
        return pool;
    }

    int made = 0;
};

TEST_F(ObjectPoolBaseTest, InstanceWithoutPlacedPoolMakesTemplateLessBasePool) {
    // No pool was placed, so Instance() creates one: the base type, on its own object in the
    // persistent scene, and without a template.
    ObjectPoolBase<EffectClick>& pool = ObjectPoolBase<EffectClick>::Instance();
    EXPECT_EQ(pool.GetGameObject().Name(), "EffectClickObjectPool");
    EXPECT_EQ(dynamic_cast<EffectClickPool*>(&pool), nullptr);
    EXPECT_EQ(pool.GetGameObject().Scene(), engine::Engine::kPersistentScene);

    EXPECT_EQ(pool.GetObjectFromPool(), nullptr);
    EXPECT_EQ(pool.SpawnObject(), nullptr);
    pool.Spawn(engine::Vector3{1.0f, 1.0f, 0.0f});
    // Three requests have failed by now, but the warning appears once. The single object counted
    // next is the pool's own, so nothing was half built.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning, "No object template set"), 1);
    EXPECT_EQ(engine.ObjectCount(), 1u);
}

TEST_F(ObjectPoolBaseTest, TapsWithinASecondTakeTwoBurstsThatReturnAfterOneSecondEach) {
    EffectClickPool* pool = nullptr;
    build = [&] { pool = &PlacePool(); };
    engine.Scenes().LoadScene("Main");
    EXPECT_EQ(&ObjectPoolBase<EffectClick>::Instance(), pool);

    pool->Spawn(engine::Vector3{3.0f, 4.0f, 0.0f});
    engine.StepSeconds(0.5f);
    pool->Spawn(engine::Vector3{-1.0f, 2.0f, 0.0f});
    EXPECT_EQ(made, 2);
    const auto bursts = engine.FindAll<EffectClick>();
    ASSERT_EQ(bursts.size(), 2u);
    EXPECT_EQ(bursts[0]->GetTransform().Position(), engine::Vector3(3.0f, 4.0f, 0.0f));
    EXPECT_EQ(bursts[0]->particle->PlayCount(), 1);
    EXPECT_EQ(&bursts[0]->GetTransform().Parent()->GetGameObject(), &pool->GetGameObject());

    // The clock now stands at 1.05 s. The first burst, spawned at 0, has had its second and is
    // back; the other, spawned at 0.5 s, is only 0.55 s old.
    engine.StepSeconds(0.55f);
    EXPECT_EQ(pool->CountInactive(), 1);
    EXPECT_FALSE(bursts[0]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(bursts[1]->GetGameObject().ActiveSelf());
    engine.StepSeconds(0.5f);
    EXPECT_EQ(pool->CountInactive(), 2);

    pool->Spawn(engine::Vector3{});
    EXPECT_EQ(made, 2);  // reused, not copied again
    // Either burst may have been picked for the third Spawn, so the test adds the play counts: two
    // first plays and one replay.
    EXPECT_EQ(bursts[0]->particle->PlayCount() + bursts[1]->particle->PlayCount(), 3);
}

TEST_F(ObjectPoolBaseTest, ObjectReturnedBeyondMaxSizeIsDestroyed) {
    EffectClickPool& pool = PlacePool();
    std::vector<engine::WeakRef<EffectClick>> taken;
    // All 21 are taken before any is returned, otherwise a returned one would be handed out again
    // and there would be fewer than 21 objects.
    for (int i = 0; i < 21; ++i) taken.emplace_back(pool.GetObjectFromPool());
    for (int i = 0; i < 20; ++i) pool.ReleaseObjectToPool(taken[static_cast<std::size_t>(i)]);
    EXPECT_EQ(pool.CountInactive(), 20);

    // The default cap of 20 idle objects is reached, so this one is destroyed instead of stored.
    // Its weak reference is read after a step, once the destruction has gone through.
    pool.ReleaseObjectToPool(taken[20]);
    engine.Step();
    EXPECT_EQ(pool.CountInactive(), 20);
    EXPECT_FALSE(taken[20]);
    EXPECT_TRUE(taken[19]);
}

TEST_F(ObjectPoolBaseTest, SmallerMaxSizeAndCollectionCheck) {
    EffectClickPool& pool = PlacePool();
    pool.maxSize = 2;
    std::vector<engine::WeakRef<EffectClick>> taken;
    for (int i = 0; i < 3; ++i) taken.emplace_back(pool.GetObjectFromPool());
    for (const auto& effect : taken) pool.ReleaseObjectToPool(effect);
    engine.Step();
    EXPECT_EQ(pool.CountInactive(), 2);
    EXPECT_FALSE(taken[2]);

    // This object is already idle. A second return is refused with an error, since storing it
    // twice would let two callers receive the same object.
    pool.ReleaseObjectToPool(taken[0]);
    EXPECT_EQ(pool.CountInactive(), 2);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "already been released to the pool"), 1);

    pool.ReleaseObjectToPool(taken[2]);  // gone already: ignored
    EXPECT_EQ(pool.CountInactive(), 2);
}

TEST_F(ObjectPoolBaseTest, SecondPoolOfTheSameKindDestroysItsOwnObject) {
    EffectClickPool* first = nullptr;
    EffectClickPool* second = nullptr;
    build = [&] { first = &PlacePool(); };
    engine.Scenes().LoadScene("Main");
    build = [&] { second = &PlacePool(); };
    engine.Scenes().LoadScene("Gameplay");
    // Taken before the step, because the raw pointer second dangles once the duplicate is
    // destroyed. The first pool is still there to compete with it, as keep defaults to true and it
    // outlives the scene change.
    engine::WeakRef<EffectClickPool> duplicate(second);
    engine.Step();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(&ObjectPoolBase<EffectClick>::Instance(), first);
}

TEST_F(ObjectPoolBaseTest, FreeObjectsGoneWithTheirSceneAreReplacedByNewOnes) {
    EffectClickPool* pool = nullptr;
    build = [&] {
        engine::GameObject& canvas = engine.CreateObject("Canvas");
        // The pool survives the scene change but its bursts hang under the canvas, which does not.
        // Loading the next scene thus takes away one idle and one playing burst.
        pool = &PlacePool(&canvas.GetTransform());
    };
    engine.Scenes().LoadScene("Main");
    engine::WeakRef<EffectClick> first(pool->GetObjectFromPool());
    engine::WeakRef<EffectClick> playing(pool->GetObjectFromPool());
    pool->ReleaseObjectToPool(first);
    playing->Play();  // its return is due after the scene change

    build = [] {};
    engine.Scenes().LoadScene("Gameplay");
    EXPECT_FALSE(first);
    EXPECT_FALSE(playing);

    // Both earlier bursts are dead, so the pool has to build a third instead of handing out the
    // idle one it was given. The canvas is gone too, so the new burst goes under the pool itself.
    EffectClick* fresh = pool->GetObjectFromPool();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(&fresh->GetTransform().Parent()->GetGameObject(), &pool->GetGameObject());
    EXPECT_EQ(made, 3);

    engine.StepSeconds(1.5f);  // the dead burst's return is ignored
    EXPECT_EQ(pool->CountInactive(), 0);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, ""), 0);
}

TEST_F(ObjectPoolBaseTest, PoolKeptWithItsSceneGoesWithItAndOrphanedEffectIsDestroyed) {
    EffectClickPool* pool = nullptr;
    build = [&] { pool = &PlacePool(nullptr, false); };
    engine.Scenes().LoadScene("Main");
    engine::GameObject& elsewhere = engine.CreateObject("Stage");
    engine::DontDestroyOnLoad(elsewhere);
    // The reverse case: the burst hangs under an object that outlives the scene, while the pool
    // goes with it. The effect is left playing with no pool to return to.
    pool->parent = &elsewhere.GetTransform();
    engine::WeakRef<EffectClick> effect(pool->GetObjectFromPool());
    effect->Play();

    build = [] {};
    engine.Scenes().LoadScene("Gameplay");
    EXPECT_FALSE(ObjectPoolBase<EffectClick>::HasInstance());
    ASSERT_TRUE(effect);
    // The burst's return is due after one second. With no pool left it destroys itself, and the
    // check after it shows that the attempt did not create a new pool.
    engine.StepSeconds(1.1f);
    EXPECT_FALSE(effect);
    EXPECT_FALSE(ObjectPoolBase<EffectClick>::HasInstance());
}

}  // namespace
