#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/particles/ParticleSystem.h"

// What the scene wires into a doll's effects.
struct DollEffectFields {
    engine::WeakRef<engine::ParticleSystem> fxSwitchOutFit;
    engine::WeakRef<engine::ParticleSystem> fxPose;
};

// The particle effects of a stage doll.
class DollEffect : public engine::Component, public DollEffectFields {
public:
    void Wire(const DollEffectFields& fields) { static_cast<DollEffectFields&>(*this) = fields; }

    void SwitchOutFit() { PlayOrReport(fxSwitchOutFit, "outfit-change"); }
    void Pose() { PlayOrReport(fxPose, "pose"); }

private:
    void PlayOrReport(const engine::WeakRef<engine::ParticleSystem>& effect, const char* what) const;
};
