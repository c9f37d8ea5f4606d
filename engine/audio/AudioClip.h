#pragma once

#include <string>

namespace engine {

// A sound by name. There are no sound files: a clip is its name and, when known, its length in seconds
// (0: plays until stopped).
struct AudioClip {
    std::string name;
    float length = 0.0f;

    bool IsSet() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;
};

}  // namespace engine
