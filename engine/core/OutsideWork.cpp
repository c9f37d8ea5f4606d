#include "engine/core/OutsideWork.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

OutsideWork::Ticket OutsideWork::Begin(double timeoutSeconds) {
    const double bound = timeoutSeconds > 0 ? timeoutSeconds + kGraceSeconds : kUntimedBoundSeconds;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(bound));
    std::lock_guard lock(mutex_);
    const Ticket ticket = ++next_;
    deadlines_.emplace(ticket, deadline);
    return ticket;
}

void OutsideWork::End(Ticket ticket) {
    {
        std::lock_guard lock(mutex_);
        if (deadlines_.erase(ticket) == 0) return;
    }
    ended_.notify_all();
}

std::size_t OutsideWork::Outstanding() const {
    std::lock_guard lock(mutex_);
    return deadlines_.size();
}

std::size_t OutsideWork::WaitIdle() {
    std::unique_lock lock(mutex_);
    std::size_t givenUp = 0;
    while (!deadlines_.empty()) {
        const auto last = std::max_element(deadlines_.begin(), deadlines_.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        const auto deadline = last->second;
        if (ended_.wait_until(lock, deadline, [this] { return deadlines_.empty(); })) break;
        const auto now = Clock::now();
        givenUp += std::erase_if(deadlines_, [now](const auto& entry) { return entry.second <= now; });
    }
    lock.unlock();
    if (givenUp > 0) {
        Log::Warning("Outside work gave no answer within its time-out; the run goes on without waiting for it (" +
                     std::to_string(givenUp) + ")");
    }
    return givenUp;
}

}  // namespace engine
