/*
 * Plays a pooled UI text over the transform, if the pool gives one.
 */
#include "foundation/core/EffectTMPUIPool.h"

void EffectTMPUIPool::Spawn(engine::Transform& origin, const std::string& str) {
    if (auto* effect = GetObjectFromPool()) effect->Play(origin, str);
}
