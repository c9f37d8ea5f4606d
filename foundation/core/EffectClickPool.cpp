/*
 * Takes a burst from the pool at the position and plays it, if there is one.
 */
#include "foundation/core/EffectClickPool.h"

void EffectClickPool::Spawn(const engine::Vector3& origin) {
    if (auto* effect = TakeAt(origin)) effect->Play();
}
