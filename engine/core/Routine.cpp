/*
 * Links routines to the RoutineState that is running them. Each wait type hands its coroutine
 * handle and wake-up condition to the current state, which the scheduler later resumes. Awaiting a
 * nested routine passes control straight to the child, and the child's end passes it straight
 * back, with the state's leaf updated both ways.
 */
#include "engine/core/Routine.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/RoutineState.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
RoutineState& Running() {
    RoutineState* state = RoutineState::Current();
    if (!state) throw std::logic_error("a routine wait was awaited outside a started routine");
    return *state;
}
}  // namespace

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle finished) noexcept {
    const auto parent = finished.promise().continuation;
    // A routine nobody awaits has no parent, so control returns to whoever resumed it.
    if (!parent) return std::noop_coroutine();
    if (RoutineState* state = RoutineState::Current()) state->SetLeaf(parent);
    return parent;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

Routine::NestedAwaiter::~NestedAwaiter() {
    // The awaiter took the handle over from the Routine, so the child's frame is freed here.
    if (child) child.destroy();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(std::coroutine_handle<> parent) noexcept {
    child.promise().continuation = parent;
    if (RoutineState* state = RoutineState::Current()) state->SetLeaf(child);
    return child;
}

void Routine::NestedAwaiter::await_resume() {
    // An error in the child surfaces at the parent's co_await. The child is null when an empty
    // Routine was awaited, as that skips suspension.
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

void WaitSeconds::await_suspend(std::coroutine_handle<> handle) const {
    // Stored as an absolute time: at game time 5, a wait of 2 is due at 7.
    Running().WaitFor(RoutineState::Wait::GameTime, handle, Time::GameTimeExact() + seconds);
}

void WaitRealSeconds::await_suspend(std::coroutine_handle<> handle) const {
    Running().WaitFor(RoutineState::Wait::RealTime, handle, Time::RealtimeExact() + seconds);
}

void NextFrame::await_suspend(std::coroutine_handle<> handle) const {
    // Records the current frame, so the wait can be told apart from later frames.
    Running().WaitFor(RoutineState::Wait::Frame, handle, 0.0, Time::FrameCount());
}

void EndOfFrame::await_suspend(std::coroutine_handle<> handle) const {
    Running().WaitFor(RoutineState::Wait::EndOfFrame, handle, 0.0, Time::FrameCount());
}

void WaitUntil::await_suspend(std::coroutine_handle<> handle) {
    // Take the condition out first, so a second run of this awaiter's teardown finds nothing.
    std::unique_ptr<std::function<bool()>> condition(std::exchange(condition_, nullptr));
    if (!condition) return;
    Running().WaitForCondition(handle, std::move(*condition), Time::FrameCount());
}

}  // namespace engine
