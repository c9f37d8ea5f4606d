#pragma once

#include "foundation/core/FxBodyPrefab.h"
#include "foundation/core/ObjectPoolBase.h"

// The pool of the body upgrade's effects, spawned at a world position.
class UpgradeBodyFxPool : public ObjectPoolBase<FxBodyPrefab> {
public:
    using ObjectPoolBase<FxBodyPrefab>::Spawn;
    void Spawn(const engine::Vector3& origin) override;
};
