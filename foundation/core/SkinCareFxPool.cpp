/*
 * Plays a pooled effect at the origin, or nothing without a template.
 */
#include "foundation/core/SkinCareFxPool.h"

void SkinCareFxPool::Spawn(const engine::Vector3& origin) {
    if (auto* effect = TakeAt(origin)) effect->Play();
}
