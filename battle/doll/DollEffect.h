#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/particles/ParticleSystem.h"

// The particle effects of a stage doll.
class DollEffect : public engine::Component {
public:
    engine::WeakRef<engine::ParticleSystem> fxSwitchOutFit;
    engine::WeakRef<engine::ParticleSystem> fxPose;

    void SwitchOutFit() { PlayOrReport(fxSwitchOutFit, "outfit-change"); }
    void Pose() { PlayOrReport(fxPose, "pose"); }

private:
    void PlayOrReport(const engine::WeakRef<engine::ParticleSystem>& effect, const char* what) const;
};
