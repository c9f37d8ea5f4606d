#pragma once

#include <functional>
#include <memory>
#include <cstdint>
#include <mutex>
#include <queue>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/FrameSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/OutsideWork.h"
#include "engine/core/PostQueue.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"

namespace engine {

// Places in the frame where other engine parts (input, tweens, rendering, saving) plug in.
enum class FramePhase { Input, AfterRoutines, AfterLateUpdate, Render, EndOfFrame };

// Owns the clock, the scenes, the objects and the frame loop. One is current at a time; tests make
// their own and step it frame by frame.
//
// A frame: posted callbacks -> input -> starts -> steps (creation order) -> routines and delayed calls
// -> tweens -> late steps -> deferred destroys -> background scene loads -> render -> end-of-frame
// routines -> end-of-frame hooks (what the frame changed is saved there).
class Engine {
public:
    static constexpr int kPersistentScene = 0;
    static constexpr float kDefaultDelta = 1.0f / 60.0f;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    void Step(float dt = kDefaultDelta);
    void StepFrames(int frames, float dt = kDefaultDelta);
    void StepSeconds(float seconds, float dt = kDefaultDelta);
    // A frame of a headless run: first waits in real time for the outside work still outstanding
    // (see OutsideWork), so the run does not depend on the machine's or the network's speed.
    void StepHeadless(float dt = kDefaultDelta);

    // Off: the render phase runs only on frames asked for with RequestDraw (a headless run draws
    // only the frames whose picture is used). On by default.
    void SetDrawEveryFrame(bool every) { drawEveryFrame_ = every; }
    // The next frame runs its render phase.
    void RequestDraw() { drawRequested_ = true; }
    // On: besides the frames asked for, the render phase runs on frames where the picture changed (a
    // window shows only what changed). Off by default.
    void SetDrawWhenChanged(bool whenChanged) { drawWhenChanged_ = whenChanged; }
    // Something drawn was made, moved, shown, hidden, recoloured, retexted or animated since the last
    // frame drawn.
    void MarkChanged() { changed_ = true; }
    bool Changed() const { return changed_; }
    // Moves on whenever what FindAll finds may have changed: objects or components made or destroyed,
    // objects shown, hidden or moved to another parent. A caller may keep a search while it stands still.
    std::uint64_t Structure() const { return structure_; }
    // Shared with workers, which hold it while their answer is outstanding.
    const std::shared_ptr<OutsideWork>& Outside() const { return outside_; }

    const Clock& GetClock() const { return clock_; }
    Clock& MutableClock() { return clock_; }
    FrameSettings& Settings() { return settings_; }

    // Thread-safe; the callback runs on the main thread at the start of the next frame.
    void Post(std::function<void()> callback);
    // A poster for other threads that outlives the engine safely: after the engine is gone it drops.
    std::function<void(std::function<void()>)> Poster() const;

    template <typename TransformT = Transform>
    GameObject& CreateObject(std::string name, Transform* parent = nullptr) {
        auto object = std::make_unique<GameObject>(*this, std::move(name), scenes_.CurrentHandle());
        object->InstallTransform(std::make_unique<TransformT>());
        return Register(std::move(object), parent);
    }

    // Destroys at the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DestroyImmediate(GameObject& object);
    // Keeps the object's root across scene loads.
    void DontDestroyOnLoad(GameObject& object);

    // The first component of T on an active object, in creation order; its creation hook may not have run yet.
    template <typename T>
    T* FindFirst() const {
        for (const auto& object : objects_) {
            if (!object || object->destroyed_ || !object->ActiveInHierarchy()) continue;
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        // A search over every object stands while the objects do (see Structure).
        FoundCache& cache = found_[includeInactive ? 1 : 0][std::type_index(typeid(T))];
        if (cache.structure != structure_) {
            cache.found.clear();
            for (const auto& object : objects_) {
                if (!object || object->destroyed_ || (!includeInactive && !object->ActiveInHierarchy())) continue;
                for (T* c : object->GetComponents<T>()) cache.found.push_back(c);
            }
            cache.structure = structure_;
        }
        std::vector<T*> found;
        found.reserve(cache.found.size());
        for (const void* c : cache.found) found.push_back(static_cast<T*>(const_cast<void*>(c)));
        return found;
    }
    GameObject* Find(const std::string& name) const;
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> RootObjects(int sceneHandle) const;
    std::size_t ObjectCount() const;

    SceneManager& Scenes() { return scenes_; }
    RoutineScheduler& Routines() { return routines_; }

    int AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(int id);

    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void Quit();
    bool QuitRequested() const { return quitRequested_; }

    // Called by objects, components and the scene manager.
    void OnComponentAdded(Component& component);
    void OnActiveChanged(GameObject& object, bool wasActive);
    void OnReparented(GameObject& object, bool wasActive);
    void RefreshEnabled(Component& component);
    void ScheduleCall(Component& owner, float seconds, std::function<void()> call);
    void UnloadScene(int sceneHandle);
    void BuildScene(int sceneHandle, const std::function<void()>& build);
    int RootSiblingIndex(const GameObject& object) const;
    void SetRootSiblingIndex(GameObject& object, int index);

private:
    struct DelayedCall {
        WeakRef<Component> owner;
        const Component* ownerKey;
        double at;
        std::function<void()> call;
    };
    // Due time, then scheduling order.
    using DueEntry = std::pair<double, std::uint64_t>;
    struct FrameHook {
        int id;
        std::function<void()> hook;
        bool removed = false;
    };
    static constexpr int kPhaseCount = 5;

    GameObject& Register(std::unique_ptr<GameObject> object, Transform* parent);
    void Create(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    void Propagate(GameObject& object, bool becameActive);
    void DestroyNow(GameObject& object);
    void DestroyRoots(const std::function<bool(const GameObject&)>& which);
    void StartIfReady(Component& component);
    void Unlink();
    void DestroyComponentNow(Component& component);
    void SetSceneOfTree(GameObject& object, int sceneHandle);
    void DeliverPosted();
    void RunHooks(FramePhase phase);
    void RunStarts();
    void RunUpdates(bool late);
    void RunDueCalls();
    void DropCallsOf(const Component& owner);
    void CompactHooks();
    void FlushDestroys();
    void Bury();
    template <typename Hook>
    void ForEachRunning(const char* hookName, Hook&& hook);

    Clock clock_;
    FrameSettings settings_;
    SceneManager scenes_;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> order_;
    // In creation order: the ones not started yet, and the ones that may have a step and a late step.
    std::vector<Component*> unstarted_;
    std::vector<Component*> stepping_[2];
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    std::vector<WeakRef<GameObject>> pendingDestroys_;
    std::vector<WeakRef<Component>> pendingComponentDestroys_;
    // Delayed calls by their number, a heap of due times, and each owner's calls.
    std::unordered_map<std::uint64_t, DelayedCall> delayedCalls_;
    std::priority_queue<DueEntry, std::vector<DueEntry>, std::greater<>> dueOrder_;
    std::unordered_map<const Component*, std::unordered_set<std::uint64_t>> callsByOwner_;
    std::uint64_t nextCall_ = 0;
    // Each phase's hooks in the order added; removed ones are marked and compacted after the pass.
    std::vector<std::unique_ptr<FrameHook>> hooks_[kPhaseCount];
    std::unordered_map<int, FrameHook*> hookById_;
    int hookPasses_ = 0;
    bool hooksRemoved_ = false;
    bool buryObjects_ = false;
    bool buryComponents_ = false;
    std::shared_ptr<PostQueue> posted_ = std::make_shared<PostQueue>();
    std::shared_ptr<OutsideWork> outside_ = std::make_shared<OutsideWork>();
    Engine* previous_ = nullptr;
    long nextRootOrder_ = 0;
    int nextHookId_ = 0;
    int buildDepth_ = 0;
    bool quitRequested_ = false;
    bool drawEveryFrame_ = true;
    bool drawRequested_ = false;
    bool drawWhenChanged_ = false;
    bool changed_ = true;
    std::uint64_t structure_ = 0;
    struct FoundCache {
        std::uint64_t structure = ~std::uint64_t{0};
        std::vector<const void*> found;
    };
    mutable std::unordered_map<std::type_index, FoundCache> found_[2];
};

}  // namespace engine
