/*
 * Plays the wired effect on request; an effect that is unset or gone is skipped.
 */
#include "home/makeover/DollEffectUI.h"

namespace SelfCare {

void DollEffectUI::SwitchOutFit() {
    if (engine::UIParticle* fx = fxSwitchOutFit.Get()) fx->Play();
}

void DollEffectUI::Pose() {
    if (engine::UIParticle* fx = fxPose.Get()) fx->Play();
}

}  // namespace SelfCare
