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
    routines_.push_back(std::make_unique<RoutineState>(id, &owner, routine.Release()));
    RoutineState& state = *routines_.back();
    ++depth_;
    RunOnce(state);
    --depth_;
    const bool finished = state.Finished();
    if (depth_ == 0) Compact();
    return finished ? 0 : id;
}

void RoutineScheduler::Stop(int id) {
    for (auto& state : routines_) {
        if (state->Id() == id) state->Stop();
    }
    if (depth_ == 0) Compact();
}

void RoutineScheduler::StopAllFor(const Component* owner) {
    for (auto& state : routines_) {
        if (state->OwnerKey() == owner) state->Stop();
    }
    if (depth_ == 0) Compact();
}

void RoutineScheduler::Step(double gameTime, double realTime, long frame) {
    ++depth_;
    // Routines started during this pass ran up to their first wait already; they step from the next frame.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState& state = *routines_[i];
        if (state.Finished()) continue;
        if (!OwnerRunning(state)) {
            state.Stop();
            continue;
        }
        bool due = false;
        try {
            due = state.Due(gameTime, realTime, frame);
        } catch (...) {
            LogBoundaryException(Where(state), std::current_exception());
            state.Stop();
        }
        if (due) RunOnce(state);
    }
    --depth_;
    if (depth_ == 0) Compact();
}

void RoutineScheduler::StepEndOfFrame(long frame) {
    ++depth_;
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState& state = *routines_[i];
        if (state.Finished() || state.Waiting() != RoutineState::Wait::EndOfFrame) continue;
        if (!OwnerRunning(state)) {
            state.Stop();
            continue;
        }
        (void)frame;
        RunOnce(state);
    }
    --depth_;
    if (depth_ == 0) Compact();
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(),
                                                  [](const auto& state) { return !state->Finished(); }));
}

void RoutineScheduler::Compact() {
    std::vector<std::unique_ptr<RoutineState>> finished;
    for (auto& state : routines_) {
        if (state->Finished()) finished.push_back(std::move(state));
    }
    std::erase(routines_, nullptr);
    // The ended frames go only now, with the list whole again: their locals may stop or start routines.
    finished.clear();
}

}  // namespace engine
