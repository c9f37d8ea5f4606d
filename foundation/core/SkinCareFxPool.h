#pragma once

#include "foundation/core/FxSkincarePrefab.h"
#include "foundation/core/ObjectPoolBase.h"

// The pool of the face upgrade's skin-care effects, spawned at a world position.
class SkinCareFxPool : public ObjectPoolBase<FxSkincarePrefab> {
public:
    using ObjectPoolBase<FxSkincarePrefab>::Spawn;
    void Spawn(const engine::Vector3& origin) override;
};
