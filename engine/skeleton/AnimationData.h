#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/EventData.h"

namespace engine {

// An animation of the skeleton data: its length and its timed events (sorted by time).
struct AnimationData {
    std::string name;
    float duration = 0.0f;
    std::vector<EventData> events;
};

}  // namespace engine
