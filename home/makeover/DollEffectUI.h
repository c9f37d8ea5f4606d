#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/particles/UIParticle.h"

namespace SelfCare {

// The makeover doll's two interface effects: the outfit switch and the pose sparkle.
class DollEffectUI : public engine::Component {
public:
    engine::WeakRef<engine::UIParticle> fxSwitchOutFit;
    engine::WeakRef<engine::UIParticle> fxPose;

    void SwitchOutFit();
    void Pose();
};

}  // namespace SelfCare
