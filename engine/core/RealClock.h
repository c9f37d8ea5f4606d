#pragma once

#include <chrono>

namespace engine {

// Measures wall time between frames for the window's loop.
class RealClock {
public:
    // Seconds since the previous tick (0 on the first), at most maxDelta.
    float Tick(float maxDelta = 0.1f);

private:
    std::chrono::steady_clock::time_point last_{};
    bool started_ = false;
};

}  // namespace engine
