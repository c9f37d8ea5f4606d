/*
 * Shows and starts the burst, then books the return to the pool, with or without a particle.
 */
#include "foundation/core/EffectClick.h"

#include "foundation/core/ObjectPoolBase.h"

void EffectClick::Play() {
    if (engine::ParticleSystem* burst = particle.Get()) {
        burst->GetGameObject().SetActive(true);
        burst->Play();
    }
    ObjectPoolBase<EffectClick>::ReturnToPoolAfter(*this, 1.0f);
}
