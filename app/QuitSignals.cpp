#include "app/QuitSignals.h"

#include <atomic>
#include <csignal>

namespace {

// Set from the signal handler: a lock-free atomic is the one kind of state it may touch.
std::atomic<bool> requested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void OnSignal(int) { requested.store(true, std::memory_order_relaxed); }

}  // namespace

void QuitSignals::Install() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool QuitSignals::Requested() { return requested.load(std::memory_order_relaxed); }
