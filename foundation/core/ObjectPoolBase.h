#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/core/WeakRef.h"
#include "engine/log/Log.h"
#include "engine/math/Vector3.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/DelayCall.h"
#include "foundation/core/SingletonRegistry.h"
#include "foundation/core/Sprite.h"

// Base of a pool of reusable effect objects of component T, taken on demand and returned after use.
// Every Spawn of the base does nothing; a pool overrides the one form it serves.
template <typename T>
class ObjectPoolBase : public engine::Component {
public:
    // The template: makes one new pooled object under the given parent.
    using Prefab = std::function<T&(engine::Transform& parent)>;

    // The registered pool; else the first in the loaded scenes; else a template-less base pool
    // on an object named after T followed by "ObjectPool".
    static ObjectPoolBase& Instance() {
        return Registry::template FindOrMake<ObjectPoolBase>(engine::TypeNameOf<T>() + "ObjectPool");
    }
    static bool HasInstance() { return Registry::Registered() != nullptr; }

    // Returns a finished effect to the registered pool; with no pool left its object goes.
    static void ReturnToPool(const engine::WeakRef<T>& pooledObject) {
        if (ObjectPoolBase* pool = Registry::Registered()) {
            pool->ReleaseObjectToPool(pooledObject);
        } else if (T* orphan = pooledObject.Get()) {
            engine::Destroy(orphan->GetGameObject());
        }
    }

    // Returns the effect this many seconds of game time from now.
    static void ReturnToPoolAfter(T& pooledObject, float seconds) {
        const engine::WeakRef<T> pooled(&pooledObject);
        DelayCall::Call(seconds, [pooled] { ReturnToPool(pooled); });
    }

    // Raises the effect's local y to `toY` over game time (default ease); when the rise completes,
    // `done` runs and the effect goes back to its pool.
    static void ReturnAfterRise(T& pooledObject, float toY, float duration, std::function<void()> done = {}) {
        const engine::WeakRef<T> pooled(&pooledObject);
        engine::Tweens::LocalMoveY(pooledObject.GetTransform(), toY, duration)->OnComplete([pooled, done] {
            if (done) done();
            ReturnToPool(pooled);
        });
    }

    Prefab objectPrefab;
    bool collectionCheck = true;
    int defaultCapacity = 10;
    int maxSize = 20;
    engine::WeakRef<engine::Transform> parent;
    bool dontDestroyOnLoad = true;

    void OnCreate() override {
        GetTransform().SetParent(nullptr, true);
        if (!Registry::Claim(*this)) {
            engine::Destroy(GetGameObject());
            return;
        }
        if (dontDestroyOnLoad) engine::DontDestroyOnLoad(GetGameObject());
    }

    void OnDestroy() override {
        Registry::Release(*this);
        if (objectPool) objectPool->Clear();
    }

    // A free object, or a new one copied from the template; none when the pool has no template.
    virtual T* GetObjectFromPool() {
        if (!objectPrefab) {
            WarnNoTemplate();
            return nullptr;
        }
        // Free objects that went with their scene are forgotten; new ones take their place.
        Pool().DropInactive([](const engine::WeakRef<T>& pooled) { return !pooled; });
        return Pool().Get().Get();
    }
    virtual void Spawn() {}
    virtual void Spawn(const engine::Vector3& /*origin*/) {}
    virtual void Spawn(const engine::Vector3& /*origin*/, unsigned /*amount*/) {}
    virtual void Spawn(const engine::Vector3& /*origin*/, const std::string& /*str*/) {}
    virtual void Spawn(engine::Transform& /*origin*/, const std::string& /*str*/) {}
    virtual void Spawn(unsigned /*number*/) {}
    virtual void Spawn(engine::Transform& /*origin*/, const Sprite& /*str*/) {}
    virtual T* SpawnObject() { return GetObjectFromPool(); }

    // Takes the object back unless it no longer exists.
    void ReleaseObjectToPool(const engine::WeakRef<T>& pooledObject) {
        if (pooledObject) Pool().Release(pooledObject);
    }

    int CountInactive() { return Pool().CountInactive(); }

protected:
    // Takes an object, makes it active and places it at the world position.
    T* TakeAt(const engine::Vector3& origin) {
        T* taken = GetObjectFromPool();
        if (!taken) return nullptr;
        taken->GetGameObject().SetActive(true);
        taken->GetTransform().SetPosition(origin);
        return taken;
    }

private:
    using Registry = SingletonRegistry<ObjectPoolBase>;
    using Pooled = engine::WeakRef<T>;

    // Made at first use, so that fields set after the creation hook still count.
    engine::ObjectPool<Pooled>& Pool() {
        if (!objectPool) {
            objectPool = std::make_unique<engine::ObjectPool<Pooled>>(
                [this] { return CreateObject(); }, OnGetFromPool, OnReleaseToPool, OnDestroyPooledObject,
                collectionCheck, defaultCapacity, maxSize);
        }
        return *objectPool;
    }

    Pooled CreateObject() {
        // A parent that went with its scene leaves the pool's own object as the place.
        engine::Transform& where = parent ? *parent : GetTransform();
        return Pooled(objectPrefab(where));
    }
    static void OnGetFromPool(Pooled& pooled) {
        if (pooled) pooled->GetGameObject().SetActive(true);
    }
    static void OnReleaseToPool(Pooled& pooled) {
        if (pooled) pooled->GetGameObject().SetActive(false);
    }
    static void OnDestroyPooledObject(Pooled& pooled) {
        if (pooled) engine::Destroy(pooled->GetGameObject());
    }

    void WarnNoTemplate() {
        if (warnedNoTemplate_) return;
        warnedNoTemplate_ = true;
        engine::Log::Warning("[" + TypeName() + "] No object template set: nothing to spawn");
    }

    std::unique_ptr<engine::ObjectPool<Pooled>> objectPool;
    bool warnedNoTemplate_ = false;
};
