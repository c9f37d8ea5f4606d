#pragma once

#include "foundation/core/EffectTMPUI.h"
#include "foundation/core/ObjectPoolBase.h"

// The pool of floating UI texts, spawned over a transform.
class EffectTMPUIPool : public ObjectPoolBase<EffectTMPUI> {
public:
    using ObjectPoolBase<EffectTMPUI>::Spawn;
    void Spawn(engine::Transform& origin, const std::string& str) override;
};
