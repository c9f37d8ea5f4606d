/*
 * Starts the particle, if set, and books the return to the pool either way.
 */
#include "foundation/core/FxSkincarePrefab.h"

#include "foundation/core/ObjectPoolBase.h"

void FxSkincarePrefab::Play() {
    if (engine::UIParticle* particle = uiParticle.Get()) particle->Play();
    ObjectPoolBase<FxSkincarePrefab>::ReturnToPoolAfter(*this, 2.0f);
}
