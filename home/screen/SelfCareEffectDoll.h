#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"

namespace SelfCare {

// The two upgrade effects on the home's doll, each with its sound.
class SelfCareEffectDoll : public engine::Component {
public:
    engine::WeakRef<engine::Transform> bodyFxPoint;
    engine::WeakRef<engine::Transform> skinCareFxPoint;

    void PlayBodyFx();
    void PlaySkinCareFx();
};

}  // namespace SelfCare
