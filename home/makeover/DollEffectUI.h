#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/particles/UIParticle.h"

namespace SelfCare {

// What the scene wires into the makeover doll's effects.
struct DollEffectUIFields {
    engine::WeakRef<engine::UIParticle> fxSwitchOutFit;
    engine::WeakRef<engine::UIParticle> fxPose;
};

// The makeover doll's two interface effects: the outfit switch and the pose sparkle.
class DollEffectUI : public engine::Component, public DollEffectUIFields {
public:
    void Wire(const DollEffectUIFields& fields) { static_cast<DollEffectUIFields&>(*this) = fields; }

    void SwitchOutFit();
    void Pose();
};

}  // namespace SelfCare
