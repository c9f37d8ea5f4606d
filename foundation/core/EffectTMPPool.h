#pragma once

#include "foundation/core/EffectTMP.h"
#include "foundation/core/ObjectPoolBase.h"

// The pool of floating world texts, spawned over a transform.
class EffectTMPPool : public ObjectPoolBase<EffectTMP> {
public:
    using ObjectPoolBase<EffectTMP>::Spawn;
    void Spawn(engine::Transform& origin, const std::string& str) override;
};
