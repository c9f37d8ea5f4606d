#pragma once

#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/RoutineState.h"

namespace engine {

class Component;

// Runs routines in the order they were started.
class RoutineScheduler {
public:
    // Runs the routine at once up to its first wait; returns its id (0 when it ended already).
    int Start(Component& owner, Routine routine);
    void Stop(int id);
    void StopAllFor(const Component* owner);
    // Resumes every routine whose wait is over (not those waiting for the end of the frame).
    void Step(double gameTime, double realTime, long frame);
    void StepEndOfFrame(long frame);
    std::size_t Count() const;

private:
    void RunOnce(RoutineState& state);
    void Compact();
    std::vector<std::unique_ptr<RoutineState>> routines_;
    int lastId_ = 0;
    int depth_ = 0;
};

}  // namespace engine
