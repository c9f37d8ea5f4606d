/*
 * Plays a wired particle effect, or logs a warning with the effect's and the doll's names when
 * there is none.
 */
#include "battle/doll/DollEffect.h"

#include <string>

#include "engine/log/Log.h"

void DollEffect::PlayOrReport(const engine::WeakRef<engine::ParticleSystem>& effect, const char* what) const {
    if (engine::ParticleSystem* particles = effect.Get()) {
        particles->Play();
        return;
    }
    engine::Log::Warning("[" + TypeName() + "] No " + std::string(what) + " effect on " + GetGameObject().Name());
}
