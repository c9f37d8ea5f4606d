#pragma once

#include "engine/core/Component.h"

// What an effect needs of a particle system or of a UI particle renderer: playing it.
class ParticlePlayer : public engine::Component {
public:
    virtual void Play() = 0;
};
