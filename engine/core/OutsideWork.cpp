/*
 * Tracks work in flight as a map from ticket to deadline and optional abort action, all under one
 * mutex. Begin adds an entry, End removes it and wakes waiters, and WaitIdle blocks until the map
 * empties or the deadlines pass. AbortAll removes nothing: an aborted entry stays until its owner
 * calls End or WaitIdle gives up on it.
 */
#include "engine/core/OutsideWork.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

OutsideWork::Ticket OutsideWork::Begin(double timeoutSeconds, std::function<void()> abort) {
    // A time-out of 10 gives a bound of 11 seconds; 0 or less gives 30.
    const double bound = timeoutSeconds > 0 ? timeoutSeconds + kGraceSeconds : kUntimedBoundSeconds;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(bound));
    std::lock_guard lock(mutex_);
    const Ticket ticket = ++next_;
    works_.emplace(ticket, Work{deadline, std::move(abort)});
    return ticket;
}

void OutsideWork::End(Ticket ticket) {
    {
        std::lock_guard lock(mutex_);
        // Already ended or given up on, so there is nobody to wake.
        if (works_.erase(ticket) == 0) return;
    }
    ended_.notify_all();
}

std::size_t OutsideWork::Outstanding() const {
    std::lock_guard lock(mutex_);
    return works_.size();
}

std::size_t OutsideWork::WaitIdle() {
    std::unique_lock lock(mutex_);
    std::size_t givenUp = 0;
    while (!works_.empty()) {
        const auto last = std::max_element(works_.begin(), works_.end(), [](const auto& a, const auto& b) {
            return a.second.deadline < b.second.deadline;
        });
        // Copied because the wait lets go of the lock, and the entry may be erased meanwhile.
        const auto deadline = last->second.deadline;
        if (ended_.wait_until(lock, deadline, [this] { return works_.empty(); })) break;
        const auto now = Clock::now();
        // Work begun during the wait can have a later deadline; it survives this and the loop
        // waits again.
        givenUp += std::erase_if(works_, [now](const auto& entry) { return entry.second.deadline <= now; });
    }
    lock.unlock();
    if (givenUp > 0) {
        Log::Warning("Outside work gave no answer within its time-out; the run goes on without waiting for it (" +
                     std::to_string(givenUp) + ")");
    }
    return givenUp;
}

std::size_t OutsideWork::AbortAll() {
    // Under the lock: the owner of an abort action ends its work (and so waits here) before it goes.
    std::size_t aborted = 0;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [ticket, work] : works_) {
            if (!work.abort) continue;
            work.abort();
            ++aborted;
        }
    }
    if (aborted > 0) Log::Info("Aborting the outside work in flight (" + std::to_string(aborted) + ")");
    return aborted;
}

}  // namespace engine
