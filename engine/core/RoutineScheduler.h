#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/RoutineState.h"

namespace engine {

class Component;

// Runs routines in the order they were started. Each owner's routines are indexed, so stopping
// them costs what they are, not what runs elsewhere; the run list is compacted in bulk.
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
    // The ids of the owner's routines still running, in start order.
    std::vector<int> IdsOf(const Component* owner) const;

private:
    void RunOnce(RoutineState& state);
    void Doom(RoutineState& state);
    void Release();
    void Sweep();
    template <typename Pass>
    void Each(Pass&& pass);

    std::vector<std::unique_ptr<RoutineState>> routines_;  // start order; null where one ended
    std::unordered_map<int, std::size_t> slotOf_;
    std::unordered_map<const Component*, std::vector<int>> byOwner_;
    std::vector<int> doomed_;  // ended or stopped, their frames not destroyed yet
    std::size_t holes_ = 0;
    int lastId_ = 0;
    int depth_ = 0;
};

}  // namespace engine
