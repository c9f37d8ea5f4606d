/*
 * Runs one coroutine in steps. Resume continues it at its deepest suspended handle and meanwhile
 * publishes this object through Current(), so that awaitables can record the next wait in it. Due
 * then tests that wait against the times it is given. Stop only sets a flag that blocks later
 * resumes; the root frame lives until the destructor.
 */
#include "engine/core/RoutineState.h"

#include "engine/core/Component.h"

namespace engine {

namespace {
thread_local RoutineState* tCurrent = nullptr;
}

RoutineState* RoutineState::Current() { return tCurrent; }

RoutineState::RoutineState(int id, Component* owner, Routine::Handle root)
    : id_(id), ownerKey_(owner), ownerRef_(owner), root_(root), leaf_(root) {}

RoutineState::~RoutineState() {
    if (root_) root_.destroy();
}

void RoutineState::Resume() {
    if (Finished() || !leaf_) return;
    RoutineState* const previous = tCurrent;
    tCurrent = this;
    // Cleared first, so a routine that ends without a new wait is left with None and is not due
    // again.
    wait_ = Wait::None;
    condition_ = nullptr;
    leaf_.resume();
    tCurrent = previous;
}

std::exception_ptr RoutineState::TakeError() {
    if (!root_ || !root_.done()) return nullptr;
    return std::exchange(root_.promise().error, nullptr);
}

bool RoutineState::Due(double gameTime, double realTime, long frame) const {
    switch (wait_) {
        case Wait::GameTime: return gameTime >= until_;
        case Wait::RealTime: return realTime >= until_;
        // Strictly later: a wait recorded in frame 10 is due from frame 11.
        case Wait::Frame: return frame > frame_;
        case Wait::Condition: return frame > frame_ && condition_ && condition_();
        case Wait::EndOfFrame:
        case Wait::None: return false;
    }
    return false;
}

void RoutineState::WaitFor(Wait wait, std::coroutine_handle<> leaf, double until, long frame) {
    wait_ = wait;
    leaf_ = leaf;
    until_ = until;
    frame_ = frame;
}

void RoutineState::WaitForCondition(std::coroutine_handle<> leaf, std::function<bool()> condition, long frame) {
    WaitFor(Wait::Condition, leaf, 0.0, frame);
    condition_ = std::move(condition);
}

}  // namespace engine
