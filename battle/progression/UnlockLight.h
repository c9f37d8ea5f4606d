#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"

// The light circle behind an unlock banner: it spins for as long as it lives and grows in each time
// the banner shows.
class UnlockLight {
public:
    static void Spin(engine::WeakRef<engine::GameObject> light);
    // Shrinks the light now and grows it back after half a second; the step belongs to owner.
    static void GrowIn(engine::Component& owner, engine::WeakRef<engine::GameObject> light);
};
