/*
 * Returns the time between calls, with the first call only setting the starting point.
 */
#include "engine/core/RealClock.h"

#include <algorithm>

namespace engine {

float RealClock::Tick(float maxDelta) {
    const auto now = std::chrono::steady_clock::now();
    if (!started_) {
        started_ = true;
        last_ = now;
        return 0.0f;
    }
    const float dt = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    // By default a 2 second stall yields 0.1; the rest is dropped, not carried over.
    return std::clamp(dt, 0.0f, maxDelta);
}

}  // namespace engine
