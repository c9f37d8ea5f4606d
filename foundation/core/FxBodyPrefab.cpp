/*
 * Plays the particle and books the return; the persistent runner's wait can outlive the effect,
 * hence the weak reference.
 */
#include "foundation/core/FxBodyPrefab.h"

#include "foundation/core/ObjectPoolBase.h"

void FxBodyPrefab::Play() {
    if (engine::UIParticle* particle = uiParticle.Get()) particle->Play();
    const engine::WeakRef<FxBodyPrefab> self(this);
    DelayCall::Call(2.0f, [self] {
        if (FxBodyPrefab* effect = self.Get()) ObjectPoolBase<FxBodyPrefab>::ReturnToPoolAfter(*effect, 2.0f);
    });
}
