#pragma once

#include "foundation/core/EffectClick.h"
#include "foundation/core/ObjectPoolBase.h"

// The pool of tap bursts, spawned at a world position.
class EffectClickPool : public ObjectPoolBase<EffectClick> {
public:
    using ObjectPoolBase<EffectClick>::Spawn;
    void Spawn(const engine::Vector3& origin) override;
};
