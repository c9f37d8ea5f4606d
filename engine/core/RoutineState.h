#pragma once

#include <coroutine>
#include <functional>

#include "engine/core/Routine.h"
#include "engine/core/WeakRef.h"

namespace engine {

class Component;

// What one running routine waits for. The awaitables fill it in through Current().
class RoutineState {
public:
    enum class Wait { None, GameTime, RealTime, Frame, EndOfFrame, Condition };

    RoutineState(int id, Component* owner, Routine::Handle root);
    ~RoutineState();
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;

    int Id() const { return id_; }
    Component* Owner() const { return ownerRef_.Get(); }
    Component* OwnerKey() const { return ownerKey_; }
    bool Finished() const { return stopped_ || !root_ || root_.done(); }
    bool Stopped() const { return stopped_; }
    Wait Waiting() const { return wait_; }
    void Stop() { stopped_ = true; }

    // Resumes the innermost waiting routine and runs it to its next wait; a routine that throws keeps its
    // error for the caller, who logs it through TakeError.
    void Resume();
    bool Due(double gameTime, double realTime, long frame) const;
    std::exception_ptr TakeError();

    // Set by the awaitables while this routine runs.
    void WaitFor(Wait wait, std::coroutine_handle<> leaf, double until = 0.0, long frame = 0);
    void WaitForCondition(std::coroutine_handle<> leaf, std::function<bool()> condition, long frame);
    void SetLeaf(std::coroutine_handle<> leaf) { leaf_ = leaf; }

    static RoutineState* Current();

private:
    int id_;
    Component* ownerKey_;
    WeakRef<Component> ownerRef_;
    Routine::Handle root_;
    std::coroutine_handle<> leaf_;
    Wait wait_ = Wait::None;
    double until_ = 0.0;
    long frame_ = 0;
    std::function<bool()> condition_;
    bool stopped_ = false;
};

}  // namespace engine
