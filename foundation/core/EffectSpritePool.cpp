/*
 * Plays a pooled sprite effect over the transform, if the pool gives one.
 */
#include "foundation/core/EffectSpritePool.h"

void EffectSpritePool::Spawn(engine::Transform& origin, const Sprite& str) {
    if (EffectSprite* effect = GetObjectFromPool()) effect->Play(origin, str);
}
