#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/net/MainThreadPoster.h"

namespace vestique_test {

// Stands in for the engine's frame queue: actions posted from any thread run at the next RunFrame.
class ManualMainThread {
public:
    engine::MainThreadPoster Poster();
    // Runs the actions posted before this call; those they post wait for the next frame.
    void RunFrame();
    // Runs frames until done() holds or the real-time limit passes (for answers from real threads).
    bool RunFramesUntil(const std::function<bool()>& done,
                        std::chrono::milliseconds limit = std::chrono::milliseconds(5000));
    std::size_t Queued();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> queued_;
};

}  // namespace vestique_test
