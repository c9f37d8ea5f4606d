#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class ParticleSystem;
class RenderContext;

// Shows the particle systems of its object and its children inside the interface (drawn by the canvas
// in its rectangle), and plays them.
class UIParticle : public Graphic {
public:
    float scale = 1.0f;

    UIParticle() { raycastTarget = false; }

    void Play();
    void Stop();
    bool IsAlive() const;
    std::vector<ParticleSystem*> Systems() const;
    void Draw(UiDrawContext& context) const override;
    void Draw(RenderContext& context, const engine::Rect& area) const;
};

}  // namespace engine
