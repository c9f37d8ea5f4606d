#pragma once

#include "foundation/core/EffectSprite.h"
#include "foundation/core/ObjectPoolBase.h"

// The pool of floating sprites, spawned over a transform.
class EffectSpritePool : public ObjectPoolBase<EffectSprite> {
public:
    using ObjectPoolBase<EffectSprite>::Spawn;
    void Spawn(engine::Transform& origin, const Sprite& str) override;
};
