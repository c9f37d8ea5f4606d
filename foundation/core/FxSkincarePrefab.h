#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/particles/UIParticle.h"

// The face upgrade's skin-care particle effect on the doll.
class FxSkincarePrefab : public engine::Component {
public:
    engine::WeakRef<engine::UIParticle> uiParticle;

    // Plays the particle when set; the effect goes back to its pool 2 s later.
    void Play();
};
