#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/particles/ParticleSystem.h"

// The particle burst where the screen is tapped.
class EffectClick : public engine::Component {
public:
    engine::WeakRef<engine::ParticleSystem> particle;

    // Plays the burst; it goes back to its pool 1 s later.
    void Play();
};
