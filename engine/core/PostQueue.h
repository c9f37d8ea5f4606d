#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Callbacks handed to the main thread from any thread. Shared with workers by weak reference, so a
// late answer for an engine that is gone is dropped instead of posted into freed memory.
class PostQueue {
public:
    void Push(std::function<void()> callback) {
        std::lock_guard lock(mutex_);
        callbacks_.push_back(std::move(callback));
    }
    std::vector<std::function<void()>> Drain() {
        std::lock_guard lock(mutex_);
        std::vector<std::function<void()>> batch;
        batch.swap(callbacks_);
        return batch;
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> callbacks_;
};

}  // namespace engine
