/*
 * Plays a pooled effect at the origin; a null from TakeAt is skipped.
 */
#include "foundation/core/UpgradeBodyFxPool.h"

void UpgradeBodyFxPool::Spawn(const engine::Vector3& origin) {
    if (auto* effect = TakeAt(origin)) effect->Play();
}
