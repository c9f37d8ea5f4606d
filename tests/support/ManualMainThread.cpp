/*
 * Collects actions posted from other threads under a mutex and runs them on the thread that calls
 * RunFrame.
 */
#include "tests/support/ManualMainThread.h"

#include <thread>

namespace vestique_test {

engine::MainThreadPoster ManualMainThread::Poster() {
    // The returned poster keeps a pointer to this object, so it must not be called after the
    // object is gone.
    return [this](std::function<void()> action) {
        std::lock_guard lock(mutex_);
        queued_.push_back(std::move(action));
    };
}

void ManualMainThread::RunFrame() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(mutex_);
        due.swap(queued_);
    }
    // The mutex is already released here, so an action can post another without deadlocking.
    for (auto& action : due) action();
}

bool ManualMainThread::RunFramesUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

std::size_t ManualMainThread::Queued() {
    std::lock_guard lock(mutex_);
    return queued_.size();
}

}  // namespace vestique_test
