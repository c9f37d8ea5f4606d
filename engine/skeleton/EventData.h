#pragma once

#include <string>

namespace engine {

// A named moment of an animation, in seconds from its start.
struct EventData {
    std::string name;
    float time = 0.0f;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

}  // namespace engine
