#include "app/QuitSignals.h"

#include <semaphore.h>

#include <atomic>
#include <cerrno>
#include <csignal>

namespace {

// Set from the signal handler: a lock-free atomic and a semaphore post are the state it may touch.
std::atomic<bool> requested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

struct Semaphore {
    Semaphore() { sem_init(&posted, 0, 0); }
    sem_t posted;
};

sem_t& Arrived() {
    static Semaphore arrived;
    return arrived.posted;
}

void OnSignal(int) {
    requested.store(true, std::memory_order_relaxed);
    sem_post(&Arrived());
}

}  // namespace

void QuitSignals::Install() {
    Arrived();  // made before any handler can use it
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool QuitSignals::Requested() { return requested.load(std::memory_order_relaxed); }

void QuitSignals::Wait() {
    while (sem_wait(&Arrived()) != 0 && errno == EINTR) {
    }
}

void QuitSignals::Wake() { sem_post(&Arrived()); }
