#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"

namespace engine {

class ParticleSystem;
class RenderContext;

// Shows the particle systems of its object and its children inside the interface, and plays them.
class UIParticle : public Component {
public:
    float scale = 1.0f;

    void Play();
    void Stop();
    bool IsAlive() const;
    std::vector<ParticleSystem*> Systems() const;
    void Draw(RenderContext& context, const Rect& area) const;
};

}  // namespace engine
