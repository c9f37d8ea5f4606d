/*
 * Plays one randomly picked pose on track 0 whenever the ticker falls due, then the idle
 * animation. With no skeleton state or no poses it only logs an error.
 */
#include "battle/doll/DollSwitchPose.h"

#include "engine/log/Log.h"
#include "engine/random/Random.h"

void DollSwitchPose::OnDue() {
    engine::SkeletonGraphic* graphic = doll.Get();
    engine::AnimationState* state = graphic ? graphic->GetAnimationState() : nullptr;
    if (!state || actions.empty()) {
        engine::Log::Error("[" + TypeName() + "] No doll or poses to switch on " + GetGameObject().Name());
        return;
    }
    const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(actions.size())));
    state->SetAnimation(0, actions[pick], false);
    // Queued on the pose's own track, so the idle follows the pose instead of cutting it off.
    state->AddAnimation(0, idle, false, 0.0f);
}
