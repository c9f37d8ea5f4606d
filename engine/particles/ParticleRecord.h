#pragma once

namespace engine {

enum class ParticleAction { Play, Stop, Clear, Emit };

// One call on a particle system and when it came (game seconds and frame).
struct ParticleRecord {
    ParticleAction action;
    int count = 0;
    double time = 0.0;
    long frame = 0;
};

}  // namespace engine
