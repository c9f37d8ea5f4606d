#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

namespace engine {

// Work the simulated clock cannot see (a web transfer on a worker thread) that will post its answer
// to the main thread. A headless run waits for it in real time, bounded by the work's own time-out,
// before it starts another frame: so an answer always lands on the frame after the one that asked,
// however fast the machine or the answer is.
class OutsideWork {
public:
    using Ticket = std::uint64_t;
    using Clock = std::chrono::steady_clock;
    // The wait for work with no time-out of its own.
    static constexpr double kUntimedBoundSeconds = 30.0;
    // Room past a time-out for the worker to report it.
    static constexpr double kGraceSeconds = 1.0;

    // Any thread. timeoutSeconds <= 0: the work has no time-out of its own. abort, when given, makes
    // the work end soon (it still ends its ticket itself); it runs on the thread of AbortAll and must
    // not end work itself.
    Ticket Begin(double timeoutSeconds, std::function<void()> abort = {});
    // Any thread, after the answer has been posted. Ending twice, or an unknown ticket, is harmless.
    void End(Ticket ticket);

    std::size_t Outstanding() const;
    // Blocks until no work is outstanding or every outstanding one is past its bound; work past its
    // bound is no longer waited for (and logged once). Returns the number given up on.
    std::size_t WaitIdle();
    // Any thread (a quit): asks every outstanding work that can be aborted to end now. Returns how many.
    std::size_t AbortAll();

private:
    struct Work {
        Clock::time_point deadline;
        std::function<void()> abort;
    };

    mutable std::mutex mutex_;
    std::condition_variable ended_;
    std::map<Ticket, Work> works_;
    Ticket next_ = 0;
};

}  // namespace engine
