/*
 * Runs the frame loop and the life of each object and component in it. New components join three
 * lists: one of all of them, one of those not yet started, and two for the early and late steps; a
 * frame walks these lists and calls the hooks. Destroying first marks a thing dead and leaves its
 * memory in place, so the raw pointers in the lists stay readable until Bury takes them out and
 * frees the memory. Engines form a chain through previous_, with gCurrent at its head except while
 * an engine steps. Changes to the objects also set changed_, which can trigger drawing, and move
 * structure_ on, which renews the search cache.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/SafeCall.h"

namespace engine {

namespace {
Engine* gCurrent = nullptr;

// Gives text such as "Door.Update on 'Gate'" for a component type Door on an object named Gate.
std::string Where(const Component& component, const char* hook) {
    return component.TypeName() + "." + hook + " on '" + component.GetGameObject().Name() + "'";
}

// Runs a component's hook; the place is only named when the hook throws.
template <typename Call>
void Guard(Component& component, const char* hook, Call&& call) {
    // An exception ends here, so one failing component does not keep the later ones in the list
    // from running.
    try {
        call();
    } catch (...) {
        LogBoundaryException(Where(component, hook), std::current_exception());
    }
}
}  // namespace

// previous_ takes the old current engine before the body replaces it; Unlink needs that link to
// hand the place back.
Engine::Engine() : scenes_(*this), previous_(gCurrent) { gCurrent = this; }

Engine::~Engine() {
    // Destroy hooks may make objects; those go in the next pass.
    for (std::size_t made = 0; made != objects_.size();) {
        // Destroyed objects leave an empty slot, so the list only grows here. With 5 objects, a
        // pass whose hooks make one more ends at size 6, not 5, and another pass follows; the loop
        // ends after a pass that adds nothing.
        made = objects_.size();
        DestroyRoots([](const GameObject&) { return true; });
    }
    delayedCalls_.clear();
    callsByOwner_.clear();
    Bury();
    // Last, so that destructors run by the clearing and by Bury still find this engine in the
    // chain.
    Unlink();
}

void Engine::Unlink() {
    if (gCurrent == this) {
        gCurrent = previous_;
        return;
    }
    // Ended before a newer engine: that one falls back past this one.
    for (Engine* e = gCurrent; e; e = e->previous_) {
        // With engines A, B and C made in that order, ending B first sets C's previous_ to A, so
        // ending C later does not bring back a dead B.
        if (e->previous_ == this) {
            e->previous_ = previous_;
            return;
        }
    }
}

void Engine::DestroyRoots(const std::function<bool(const GameObject&)>& which) {
    // By index: destroy hooks may make objects, which only join the end of the list.
    for (std::size_t i = objects_.size(); i-- > 0;) {
        GameObject* o = objects_[i].get();
        // Only roots are picked, since DestroyNow takes the children along. The pointer is to the
        // object and not to its slot, so it holds even when a hook makes the list grow and move.
        if (o && !o->destroyed_ && !o->GetTransform().Parent() && which(*o)) DestroyNow(*o);
    }
}

Engine& Engine::Current() {
    if (!gCurrent) throw std::logic_error("no engine is running");
    return *gCurrent;
}

bool Engine::HasCurrent() { return gCurrent != nullptr; }

// ---- frames ----

void Engine::Step(float dt) {
    // Put back at the end of the frame, so a hook of one engine may step another and then find its
    // own engine current again.
    Engine* const outer = gCurrent;
    gCurrent = this;
    clock_.Advance(std::max(0.0f, dt));
    DeliverPosted();
    RunHooks(FramePhase::Input);
    RunStarts();
    RunUpdates(false);
    routines_.Step(clock_.gameTime, clock_.realTime, clock_.frameCount);
    RunDueCalls();
    RunHooks(FramePhase::AfterRoutines);
    RunUpdates(true);
    RunHooks(FramePhase::AfterLateUpdate);
    // Before the render phase, so what was destroyed this frame is not drawn. The second flush
    // takes what the render hooks and end-of-frame routines queued; what end-of-frame hooks queue
    // waits for the next frame.
    FlushDestroys();
    scenes_.AdvanceBackgroundLoads();
    if (drawEveryFrame_ || drawRequested_ || (drawWhenChanged_ && changed_)) {
        RunHooks(FramePhase::Render);
        // What drawing itself settles (layout) is in the picture drawn.
        changed_ = false;
    }
    // Requests made from here on, by end-of-frame routines or hooks, stand until the next frame's
    // render check.
    drawRequested_ = false;
    routines_.StepEndOfFrame(clock_.frameCount);
    FlushDestroys();
    Bury();
    RunHooks(FramePhase::EndOfFrame);
    gCurrent = outer;
}

void Engine::StepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

void Engine::StepSeconds(float seconds, float dt) {
    // A step of zero gives the clock nothing to advance by, and the loop below would not end.
    if (dt <= 0.0f) return;
    // The half step absorbs rounding in the summed time. For 1 second at 0.25 the limit is 0.875
    // past now: frames start at 0, 0.25, 0.5 and 0.75, and none at 1.0, even if the sum comes out
    // slightly below 1.
    const double end = clock_.unscaledTime + seconds - dt * 0.5;
    while (clock_.unscaledTime < end) Step(dt);
}

void Engine::StepHeadless(float dt) {
    outside_->WaitIdle();
    Step(dt);
}

void Engine::Post(std::function<void()> callback) { posted_->Push(std::move(callback)); }

std::function<void(std::function<void()>)> Engine::Poster() const {
    // A weak reference, so a poster kept by another thread does not keep the queue alive; lock()
    // holds it just for the one Push.
    std::weak_ptr<PostQueue> queue = posted_;
    return [queue](std::function<void()> callback) {
        if (auto alive = queue.lock()) alive->Push(std::move(callback));
    };
}

void Engine::DeliverPosted() {
    // The batch is taken out before any callback runs, so a callback that posts again is answered
    // next frame and cannot hold up this one.
    const auto batch = posted_->Drain();
    for (const auto& callback : batch) SafeCall("posted callback", callback);
}

int Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    const int id = ++nextHookId_;
    auto& list = hooks_[static_cast<int>(phase)];
    // Held by pointer so that the address in hookById_, and the reference RunHooks holds during a
    // call, survive growth of the list.
    list.push_back(std::make_unique<FrameHook>(FrameHook{id, std::move(hook)}));
    hookById_[id] = list.back().get();
    return id;
}

void Engine::RemoveFrameHook(int id) {
    const auto it = hookById_.find(id);
    if (it == hookById_.end()) return;
    FrameHook& hook = *it->second;
    hookById_.erase(it);
    hook.removed = true;
    // A hook may remove itself while it runs: its function goes only after the pass.
    if (hookPasses_ == 0) hook.hook = nullptr;
    // The marked entry stays in its list until the next outermost RunHooks ends; erasing it here
    // would shift the indexes of a pass under way.
    hooksRemoved_ = true;
}

void Engine::RunHooks(FramePhase phase) {
    auto& list = hooks_[static_cast<int>(phase)];
    // Hooks added during the pass wait for the next one; one removed by an earlier hook does not run.
    ++hookPasses_;
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        FrameHook& hook = *list[i];
        if (!hook.removed) SafeCall("frame hook", hook.hook);
    }
    --hookPasses_;
    // Passes can nest when a hook steps the engine. Compacting touches the lists of all phases, so
    // it waits for the outermost pass.
    if (hookPasses_ == 0 && hooksRemoved_) CompactHooks();
}

void Engine::CompactHooks() {
    hooksRemoved_ = false;
    for (auto& list : hooks_) std::erase_if(list, [](const auto& hook) { return hook->removed; });
}

template <typename Hook>
void Engine::ForEachRunning(const char* hookName, Hook&& hook) {
    // Components added while this runs wait for the next frame.
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = order_[i];
        if (!c || c->destroyed_ || !c->created_ || !c->IsActiveAndEnabled()) continue;
        Guard(*c, hookName, [&] { hook(*c); });
    }
}

void Engine::RunStarts() {
    // Only the ones not started yet, in creation order; ones added while this runs wait for the next frame.
    const std::size_t count = unstarted_.size();
    for (std::size_t i = 0; i < count; ++i) StartIfReady(*unstarted_[i]);
    // Components that are disabled or on inactive objects stay in the list and are tried again
    // each frame until they can start.
    std::erase_if(unstarted_, [](const Component* c) { return c->started_ || c->destroyed_; });
}

void Engine::StartIfReady(Component& c) {
    if (c.destroyed_ || !c.created_ || c.started_ || !c.IsActiveAndEnabled()) return;
    // One destroyed at its creation (a second of a kind) goes before it starts.
    if (c.pendingDestroy_) return;
    // Destroying an object queues only that object, so a pending destroy of an ancestor shows only
    // on the ancestor.
    for (const Transform* t = &c.GetTransform(); t; t = t->Parent()) {
        if (t->GetGameObject().pendingDestroy_) return;
    }
    // Set before the hook, so Start runs at most once even if it throws or leads back here.
    // BuildScene and RunStarts may both offer the same component.
    c.started_ = true;
    Guard(c, "Start", [&c] { c.Start(); });
}

void Engine::RunUpdates(bool late) {
    // The two steps have separate lists: a component that leaves one because it keeps the default
    // there still gets its other step. Nothing is erased before the loop ends, which keeps the
    // index valid.
    auto& stepping = stepping_[late ? 1 : 0];
    const auto keepsDefault = [late](const Component* c) { return late ? c->keepsDefaultLateUpdate_ : c->keepsDefaultUpdate_; };
    bool learned = false;
    const std::size_t count = stepping.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = stepping[i];
        if (c->destroyed_ || !c->started_ || !c->IsActiveAndEnabled()) continue;
        if (late) {
            Guard(*c, "LateUpdate", [c] { c->LateUpdate(); });
        } else {
            Guard(*c, "Update", [c] { c->Update(); });
        }
        learned = learned || keepsDefault(c);
    }
    // Ones found to keep the default step leave the list, which stays in creation order.
    if (learned) std::erase_if(stepping, keepsDefault);
}

void Engine::ScheduleCall(Component& owner, float seconds, std::function<void()> call) {
    const std::uint64_t number = ++nextCall_;
    // The same number ties three structures together: the call itself, its due time in the heap,
    // and the owner's set used to cancel it. Due times are in game time, not real time.
    delayedCalls_.emplace(number, DelayedCall{WeakRef<Component>(owner), &owner, clock_.gameTime + seconds, std::move(call)});
    dueOrder_.emplace(clock_.gameTime + seconds, number);
    callsByOwner_[&owner].insert(number);
}

void Engine::RunDueCalls() {
    // The due ones, in the order they were scheduled; calls they schedule wait for a later frame.
    std::vector<std::uint64_t> due;
    // If call 7 is due at 2.0 and call 8 at 1.5, a frame at 2.1 pops 8 and then 7, and the sort
    // makes them run as 7, 8. Due time decides the frame, the number decides the order within it.
    while (!dueOrder_.empty() && dueOrder_.top().first <= clock_.gameTime) {
        due.push_back(dueOrder_.top().second);
        dueOrder_.pop();
    }
    std::sort(due.begin(), due.end());
    for (const std::uint64_t number : due) {
        const auto it = delayedCalls_.find(number);
        // The heap is not searched when calls are dropped, so a number may have no call left, for
        // example when an earlier call in this batch destroyed the owner.
        if (it == delayedCalls_.end()) continue;
        // Moved out and erased before it runs: the call may schedule others, which can invalidate
        // the iterator, or destroy its owner, which would drop the function while it runs.
        DelayedCall call = std::move(it->second);
        delayedCalls_.erase(it);
        auto owned = callsByOwner_.find(call.ownerKey);
        if (owned != callsByOwner_.end()) {
            owned->second.erase(number);
            if (owned->second.empty()) callsByOwner_.erase(owned);
        }
        Component* owner = call.owner.Get();
        if (!owner) continue;
        Guard(*owner, "delayed call", [&call] { call.call(); });
    }
}

void Engine::DropCallsOf(const Component& owner) {
    const auto owned = callsByOwner_.find(&owner);
    if (owned == callsByOwner_.end()) return;
    // The due times stay in the heap; RunDueCalls skips them and Bury clears them out when there
    // are many.
    for (const std::uint64_t number : owned->second) delayedCalls_.erase(number);
    callsByOwner_.erase(owned);
}

// ---- objects and hooks ----

GameObject& Engine::Register(std::unique_ptr<GameObject> object, Transform* parent) {
    GameObject& ref = *object;
    MarkChanged();
    ++structure_;
    // The transform gets no creation hook, so it counts as created from the start.
    ref.GetTransform().created_ = true;
    ref.rootOrder_ = nextRootOrder_++;
    // The index the object is about to get. DestroyNow uses it to find the slot without a search,
    // and Bury renumbers it.
    ref.slot_ = objects_.size();
    objects_.push_back(std::move(object));
    if (parent) {
        parent->AddChild(ref.GetTransform());
        ref.RefreshActiveInHierarchy();
        // The parent's scene replaces the one the object was made with, so a tree stays within one
        // scene.
        ref.scene_ = parent->GetGameObject().scene_;
    }
    return ref;
}

void Engine::OnComponentAdded(Component& component) {
    order_.push_back(&component);
    unstarted_.push_back(&component);
    for (auto& stepping : stepping_) stepping.push_back(&component);
    MarkChanged();
    ++structure_;
    // Otherwise creation waits: BuildScene does it once the scene is complete, or Propagate when
    // the object becomes active.
    if (buildDepth_ == 0 && component.owner_->ActiveInHierarchy()) Create(component);
}

void Engine::Create(Component& component) {
    if (component.created_ || component.destroyed_) return;
    // Set before the hook, so a hook that leads back here does not run OnCreate twice.
    component.created_ = true;
    Guard(component, "OnCreate", [&component] { component.OnCreate(); });
    // Looked at again because OnCreate may have destroyed or disabled the component, or hidden its
    // object.
    if (!component.destroyed_ && component.IsActiveAndEnabled()) Enable(component);
}

void Engine::Enable(Component& component) {
    if (component.enableCalled_) return;
    // The flag flips before the hook in both Enable and Disable, so the two hooks strictly
    // alternate and a hook that switches its own component does not repeat itself.
    component.enableCalled_ = true;
    Guard(component, "OnEnable", [&component] { component.OnEnable(); });
}

void Engine::Disable(Component& component) {
    if (!component.enableCalled_) return;
    component.enableCalled_ = false;
    Guard(component, "OnDisable", [&component] { component.OnDisable(); });
}

void Engine::RefreshEnabled(Component& component) {
    // Nothing to call yet on a component not created or on an inactive object; Create and
    // Propagate look at the enabled state when its time comes.
    if (!component.created_ || component.destroyed_ || !component.owner_->ActiveInHierarchy()) return;
    MarkChanged();
    if (component.enabled_) {
        Enable(component);
    } else {
        Disable(component);
    }
}

void Engine::OnActiveChanged(GameObject& object, bool wasActive) {
    const bool now = object.ActiveInHierarchy();
    // wasActive is the state before the change. A switch under an inactive parent changes nothing
    // in effect, so no hooks run.
    if (now == wasActive) return;
    MarkChanged();
    ++structure_;
    Propagate(object, now);
}

void Engine::OnReparented(GameObject& object, bool wasActive) {
    MarkChanged();
    ++structure_;
    if (Transform* parent = object.GetTransform().Parent()) SetSceneOfTree(object, parent->GetGameObject().scene_);
    // An object that loses its parent goes to the end of the roots.
    if (!object.GetTransform().Parent()) object.rootOrder_ = nextRootOrder_++;
    OnActiveChanged(object, wasActive);
}

void Engine::Propagate(GameObject& object, bool becameActive) {
    // A copy: hooks may add components or children.
    std::vector<Component*> components;
    for (const auto& c : object.components_) components.push_back(c.get());
    for (Component* c : components) {
        // A hook turned the object back: the rest keep the state they had.
        if (object.ActiveInHierarchy() != becameActive) return;
        if (c == &object.GetTransform() || c->destroyed_) continue;
        if (becameActive) {
            if (buildDepth_ > 0) continue;
            if (!c->created_) {
                Create(*c);
            } else if (c->enabled_) {
                Enable(*c);
            }
        } else {
            Disable(*c);
            // Hiding the object ends its components' routines; disabling just a component, through
            // RefreshEnabled, makes no such call.
            routines_.StopAllFor(c);
        }
    }
    const auto children = object.GetTransform().Children();
    for (Transform* child : children) {
        if (object.ActiveInHierarchy() != becameActive) return;
        // A child switched off itself was inactive before and stays so, and its whole branch is
        // skipped.
        if (child->GetGameObject().activeSelf_) Propagate(child->GetGameObject(), becameActive);
    }
}

void Engine::Destroy(GameObject& object) {
    if (object.destroyed_ || object.pendingDestroy_) return;
    // Keeps the object from being queued twice. Until the flush it still steps and can still be
    // found; only a start is withheld.
    object.pendingDestroy_ = true;
    pendingDestroys_.push_back(WeakRef<GameObject>(object));
}

void Engine::Destroy(Component& component) {
    // An object cannot be without its transform, so destroying the transform destroys the object.
    if (&component == &component.GetGameObject().GetTransform()) {
        Destroy(component.GetGameObject());
        return;
    }
    if (component.destroyed_ || component.pendingDestroy_) return;
    component.pendingDestroy_ = true;
    pendingComponentDestroys_.push_back(WeakRef<Component>(component));
}

void Engine::DestroyImmediate(GameObject& object) { DestroyNow(object); }

void Engine::DestroyNow(GameObject& object) {
    // A destroy hook may destroy this object again, or its parent.
    if (object.destroyed_ || object.destroying_) return;
    object.destroying_ = true;
    MarkChanged();
    // A copy, because each child detaches itself from this transform as it goes. Children go
    // before the object's own components, so a parent's OnDestroy runs after theirs.
    const auto children = object.GetTransform().Children();
    for (Transform* child : children) DestroyNow(child->GetGameObject());
    // By index: disable and destroy hooks may add components.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (c && c != &object.GetTransform()) DestroyComponentNow(*c);
    }
    // Children the hooks made or moved here; one still destroying detaches itself.
    const auto lateChildren = object.GetTransform().Children();
    for (Transform* child : lateChildren) DestroyNow(child->GetGameObject());
    object.destroyed_ = true;
    ++structure_;
    object.MarkDead();
    object.GetTransform().Detach();
    object.GetTransform().MarkDead();
    // Moving the pointer out leaves an empty slot, so the indexes of the other objects hold until
    // Bury closes the gaps.
    if (object.slot_ < objects_.size() && objects_[object.slot_].get() == &object) {
        graveyard_.push_back(std::move(objects_[object.slot_]));
        buryObjects_ = buryComponents_ = true;
    }
}

void Engine::DestroyComponentNow(Component& component) {
    if (component.destroyed_ || component.destroying_) return;
    component.destroying_ = true;
    MarkChanged();
    Disable(component);
    routines_.StopAllFor(&component);
    // A component that was never created gets no OnDestroy. One that was has already had its
    // OnDisable by now.
    if (component.created_) Guard(component, "OnDestroy", [&component] { component.OnDestroy(); });
    component.destroyed_ = true;
    ++structure_;
    component.MarkDead();
    // After OnDestroy, so calls scheduled by that hook are dropped too.
    DropCallsOf(component);
    buryComponents_ = true;
}

void Engine::FlushDestroys() {
    // The queue is emptied first, so components queued by the hooks below wait for the next flush.
    // Objects those hooks queue still go in this one, as that queue is taken only after this loop.
    auto components = std::move(pendingComponentDestroys_);
    pendingComponentDestroys_.clear();
    for (auto& ref : components) {
        Component* c = ref.Get();
        if (!c) continue;
        DestroyComponentNow(*c);
        auto& list = c->owner_->components_;
        for (auto& slot : list) {
            if (slot.get() == c) {
                // Kept rather than freed, since order_, unstarted_ and stepping_ still point to it
                // until Bury.
                componentGraveyard_.push_back(std::move(slot));
                break;
            }
        }
        std::erase_if(list, [](const auto& slot) { return !slot; });
    }
    auto objects = std::move(pendingDestroys_);
    pendingDestroys_.clear();
    for (auto& ref : objects) {
        if (GameObject* o = ref.Get()) DestroyNow(*o);
    }
}

void Engine::Bury() {
    // Once per frame, and only after something went.
    if (buryComponents_) {
        // Reads the dead components themselves, so the lists must be cleaned before the graveyards
        // are cleared at the end.
        const auto gone = [](const Component* c) { return c->destroyed_; };
        std::erase_if(order_, gone);
        std::erase_if(unstarted_, gone);
        for (auto& stepping : stepping_) std::erase_if(stepping, gone);
    }
    if (buryObjects_) {
        std::erase_if(objects_, [](const auto& slot) { return !slot; });
        for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
    }
    buryComponents_ = buryObjects_ = false;
    // Due times of calls whose owners went: rebuilt once they outnumber the live calls.
    if (dueOrder_.size() > 2 * delayedCalls_.size() + 64) {
        std::vector<DueEntry> live;
        live.reserve(delayedCalls_.size());
        for (const auto& [number, call] : delayedCalls_) live.emplace_back(call.at, number);
        dueOrder_ = decltype(dueOrder_)(std::greater<>(), std::move(live));
    }
    graveyard_.clear();
    componentGraveyard_.clear();
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    // The whole tree is marked, from the root down, because UnloadScene judges a tree by its
    // root's scene alone.
    SetSceneOfTree(object.GetTransform().Root().GetGameObject(), kPersistentScene);
}

void Engine::SetSceneOfTree(GameObject& object, int sceneHandle) {
    object.scene_ = sceneHandle;
    for (Transform* child : object.GetTransform().Children()) SetSceneOfTree(child->GetGameObject(), sceneHandle);
}

GameObject* Engine::Find(const std::string& name) const {
    for (const auto& o : objects_) {
        // Inactive objects are passed over, and of several with the same name the one made first
        // is returned.
        if (o && !o->destroyed_ && o->ActiveInHierarchy() && o->Name() == name) return o.get();
    }
    return nullptr;
}

GameObject* Engine::FindWithTag(const std::string& tag) const {
    for (const auto& o : objects_) {
        if (o && !o->destroyed_ && o->ActiveInHierarchy() && o->Tag() == tag) return o.get();
    }
    return nullptr;
}

std::vector<GameObject*> Engine::RootObjects(int sceneHandle) const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_) {
        if (o && !o->destroyed_ && o->scene_ == sceneHandle && !o->GetTransform().Parent()) roots.push_back(o.get());
    }
    // Equal order numbers can occur, as SetRootSiblingIndex renumbers one scene at a time; the
    // stable sort then keeps creation order.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const GameObject* a, const GameObject* b) { return a->rootOrder_ < b->rootOrder_; });
    return roots;
}

std::size_t Engine::ObjectCount() const {
    return static_cast<std::size_t>(
        std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return o && !o->destroyed_; }));
}

int Engine::RootSiblingIndex(const GameObject& object) const {
    const auto roots = RootObjects(object.scene_);
    const auto it = std::find(roots.begin(), roots.end(), &object);
    // An object with a parent is not among the roots and gives -1.
    return it == roots.end() ? -1 : static_cast<int>(it - roots.begin());
}

void Engine::SetRootSiblingIndex(GameObject& object, int index) {
    MarkChanged();
    auto roots = RootObjects(object.scene_);
    std::erase(roots, &object);
    // The index counts without the object itself. With roots A, B, C, moving A to 1 gives B, A, C,
    // and an index of 9 becomes 2, the end.
    index = std::clamp(index, 0, static_cast<int>(roots.size()));
    roots.insert(roots.begin() + index, &object);
    // Numbers from 0 up stay below nextRootOrder_, which has grown by at least one per object
    // made, so later roots still sort last.
    for (std::size_t i = 0; i < roots.size(); ++i) roots[i]->rootOrder_ = static_cast<long>(i);
}

// ---- scenes ----

void Engine::UnloadScene(int sceneHandle) {
    DestroyRoots([sceneHandle](const GameObject& o) { return o.scene_ == sceneHandle; });
}

void Engine::BuildScene(int sceneHandle, const std::function<void()>& build) {
    (void)sceneHandle;
    const std::size_t first = order_.size();
    ++buildDepth_;
    build();
    --buildDepth_;
    // In nested builds only the outermost runs the hooks; its range starts at or before that of
    // each inner build and so covers their components too.
    if (buildDepth_ > 0) return;
    // All objects exist now: creation hooks in order, then the starts.
    const std::size_t last = order_.size();
    for (std::size_t i = first; i < last; ++i) {
        Component* c = order_[i];
        if (!c->destroyed_ && c->owner_->ActiveInHierarchy()) Create(*c);
    }
    // Reads the size anew each time, unlike the loop above: components added by creation or start
    // hooks were already created by OnComponentAdded if active, but still need their start.
    for (std::size_t i = first; i < order_.size(); ++i) StartIfReady(*order_[i]);
}

// ---- application ----

void Engine::SendApplicationPause(bool paused) {
    ForEachRunning("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SendApplicationFocus(bool focused) {
    ForEachRunning("OnApplicationFocus", [focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::Quit() {
    if (quitRequested_) return;
    // Set before the hooks, so a component that calls Quit from OnApplicationQuit does not set off
    // a second round.
    quitRequested_ = true;
    ForEachRunning("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace engine
