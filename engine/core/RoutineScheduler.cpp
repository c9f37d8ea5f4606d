/*
 * Owns the started routines and steps them in start order. Ended or stopped routines are first put
 * on a doomed list, and Release destroys them once no Start or pass is on the stack, which depth_
 * counts. A released routine leaves a null slot, so indices stay valid until Sweep compacts the
 * list and rebuilds slotOf_. Routines may therefore start or stop others, or themselves, while
 * being run.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SafeCall.h"

namespace engine {

namespace {
std::string Where(const RoutineState& state) {
    const Component* owner = state.Owner();
    if (!owner) return "routine";
    return "routine of " + owner->TypeName() + " on '" + owner->GetGameObject().Name() + "'";
}

bool OwnerRunning(const RoutineState& state) {
    const Component* owner = state.Owner();
    return owner && owner->GetGameObject().ActiveInHierarchy();
}
}  // namespace

// Failures arrive in two ways: thrown out of Resume, which also stops the routine here, or held by
// the state and fetched with TakeError. Both are logged and go no further, so one failing routine
// does not end the pass.
void RoutineScheduler::RunOnce(RoutineState& state) {
    try {
        state.Resume();
    } catch (...) {
        LogBoundaryException(Where(state), std::current_exception());
        state.Stop();
        return;
    }
    if (auto error = state.TakeError()) LogBoundaryException(Where(state), error);
}

int RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.Valid()) return 0;
    const int id = ++lastId_;
    slotOf_[id] = routines_.size();
    byOwner_[&owner].push_back(id);
    routines_.push_back(std::make_unique<RoutineState>(id, &owner, routine.Release()));
    // Refers to the heap object, not the slot, so it holds even if the routine starts others and
    // the vector grows.
    RoutineState& state = *routines_.back();
    // Holds back Release while the routine runs; stopping itself must not destroy the frame it is
    // executing in.
    ++depth_;
    RunOnce(state);
    --depth_;
    // Read before Release, which may destroy the state.
    const bool finished = state.Finished();
    if (finished) Doom(state);
    Release();
    return finished ? 0 : id;
}

void RoutineScheduler::Stop(int id) {
    const auto slot = slotOf_.find(id);
    // An unknown or already released id is ignored, and so is the 0 that Start returns for a
    // routine that ended at once.
    if (slot != slotOf_.end() && routines_[slot->second]) Doom(*routines_[slot->second]);
    Release();
}

void RoutineScheduler::StopAllFor(const Component* owner) {
    const auto owned = byOwner_.find(owner);
    if (owned == byOwner_.end()) return;
    for (const int id : owned->second) {
        if (auto& state = routines_[slotOf_.at(id)]) Doom(*state);
    }
    Release();
}

std::vector<int> RoutineScheduler::IdsOf(const Component* owner) const {
    std::vector<int> ids;
    const auto owned = byOwner_.find(owner);
    if (owned == byOwner_.end()) return ids;
    for (const int id : owned->second) {
        const auto& state = routines_[slotOf_.at(id)];
        // Doomed routines stay listed under their owner until Release, so finished ones are
        // filtered out.
        if (state && !state->Finished()) ids.push_back(id);
    }
    return ids;
}

// Listed twice is harmless: the second finds it released.
void RoutineScheduler::Doom(RoutineState& state) {
    state.Stop();
    doomed_.push_back(state.Id());
}

template <typename Pass>
void RoutineScheduler::Each(Pass&& pass) {
    ++depth_;
    // Routines started during this pass ran up to their first wait already; they step from the next frame.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Fetched by index each time, since a pass may start routines and reallocate the vector.
        RoutineState* state = routines_[i].get();
        if (!state) continue;
        if (!state->Finished()) pass(*state);
        if (state->Finished()) Doom(*state);
    }
    --depth_;
    Release();
}

void RoutineScheduler::Step(double gameTime, double realTime, long frame) {
    Each([&](RoutineState& state) {
        // An inactive owner ends its routines rather than pausing them; activating it again does
        // not bring them back.
        if (!OwnerRunning(state)) {
            state.Stop();
            return;
        }
        bool due = false;
        try {
            due = state.Due(gameTime, realTime, frame);
        } catch (...) {
            // A throwing wait condition ends only its own routine; due is still false, so it is
            // not resumed.
            LogBoundaryException(Where(state), std::current_exception());
            state.Stop();
        }
        if (due) RunOnce(state);
    });
}

void RoutineScheduler::StepEndOfFrame(long frame) {
    (void)frame;
    Each([&](RoutineState& state) {
        // Each slot is visited once per pass, so a routine that awaits the end of the frame again
        // is resumed by the next call, not this one.
        if (state.Waiting() != RoutineState::Wait::EndOfFrame) return;
        if (!OwnerRunning(state)) {
            state.Stop();
            return;
        }
        RunOnce(state);
    });
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(),
                                                  [](const auto& state) { return state && !state->Finished(); }));
}

void RoutineScheduler::Release() {
    // Inner calls return here with the ids still listed; the outermost Start or pass releases them
    // when it finishes.
    if (depth_ > 0 || doomed_.empty()) return;
    std::vector<std::unique_ptr<RoutineState>> finished;
    const std::vector<int> doomed = std::move(doomed_);
    doomed_.clear();
    for (const int id : doomed) {
        const auto slot = slotOf_.find(id);
        // The id was listed twice and its first entry has already been handled.
        if (slot == slotOf_.end()) continue;
        std::unique_ptr<RoutineState>& state = routines_[slot->second];
        const auto owned = byOwner_.find(state->OwnerKey());
        if (owned != byOwner_.end()) {
            std::erase(owned->second, id);
            if (owned->second.empty()) byOwner_.erase(owned);
        }
        // Moving the state out leaves the null slot that Each and Count skip.
        finished.push_back(std::move(state));
        slotOf_.erase(slot);
        ++holes_;
    }
    // Sweeps only when more than half the slots are empty: of 10 slots, 5 holes stay and 6 trigger
    // it. This spreads the cost of compacting over many endings.
    if (holes_ * 2 > routines_.size()) Sweep();
    // The ended frames go only now, with the lists whole again: their locals may stop or start routines.
    finished.clear();
}

void RoutineScheduler::Sweep() {
    std::erase(routines_, nullptr);
    // Erasing shifts later routines down, so every remaining index is rewritten; start order is
    // kept.
    for (std::size_t i = 0; i < routines_.size(); ++i) slotOf_[routines_[i]->Id()] = i;
    holes_ = 0;
}

}  // namespace engine
