#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/particles/UIParticle.h"

// The body upgrade's particle effect on the doll.
class FxBodyPrefab : public engine::Component {
public:
    engine::WeakRef<engine::UIParticle> uiParticle;

    // Plays the particle when set; the effect goes back to its pool after two waits of 2 s.
    void Play();
};
