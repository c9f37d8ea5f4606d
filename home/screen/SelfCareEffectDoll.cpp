/*
 * Plays an upgrade's sound, then spawns its effect from a shared pool at the position of an anchor
 * point. If the anchor or the pool is missing, the sound still plays by itself.
 */
#include "home/screen/SelfCareEffectDoll.h"

#include "battle/progression/GameCalls.h"
#include "foundation/core/SkinCareFxPool.h"
#include "foundation/core/UpgradeBodyFxPool.h"

namespace SelfCare {

void SelfCareEffectDoll::PlayBodyFx() {
    GameCalls::Sound("Bodyup_sfx");
    engine::Transform* point = bodyFxPoint.Get();
    if (point && UpgradeBodyFxPool::HasInstance()) UpgradeBodyFxPool::Instance().Spawn(point->Position());
}

void SelfCareEffectDoll::PlaySkinCareFx() {
    GameCalls::Sound("Faceup_sfx");
    engine::Transform* point = skinCareFxPoint.Get();
    if (point && SkinCareFxPool::HasInstance()) SkinCareFxPool::Instance().Spawn(point->Position());
}

}  // namespace SelfCare
