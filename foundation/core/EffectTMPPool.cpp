/*
 * Plays a pooled text effect over the transform, if the pool gives one.
 */
#include "foundation/core/EffectTMPPool.h"

void EffectTMPPool::Spawn(engine::Transform& origin, const std::string& str) {
    if (auto* effect = GetObjectFromPool()) effect->Play(origin, str);
}
