#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace engine {

enum class AudioAction { Play, PlayOneShot, PlayAtPoint, Stop, Pause, UnPause };

// One thing that happened to the sound: what, on which source, at what volume and when.
struct AudioRecord {
    AudioAction action;
    std::string source;
    std::string clip;
    float volume = 1.0f;  // what is heard: the source's volume, the one-shot's scale and the channel's gain
    bool loop = false;
    double time = 0.0;  // unscaled seconds
    long frame = 0;
    Vector3 position;
};

}  // namespace engine
