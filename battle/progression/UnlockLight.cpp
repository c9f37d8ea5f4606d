/*
 * Animates a light circle with two separate tweens, rotation and scale, so that the spin can go on
 * while the light grows.
 */
#include "battle/progression/UnlockLight.h"

#include "battle/flow/BattleTimers.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

void UnlockLight::Spin(engine::WeakRef<engine::GameObject> light) {
    if (engine::GameObject* circle = light.Get()) {
        // One turn in 2 seconds is 180 degrees a second; linear easing keeps that speed even
        // across each restart.
        engine::Tweens::LocalRotate(circle->GetTransform(), {0, 0, 360}, 2.0f, engine::RotateMode::FastBeyond360)
            ->SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart);
    }
}

void UnlockLight::GrowIn(engine::Component& owner, engine::WeakRef<engine::GameObject> light) {
    if (engine::GameObject* circle = light.Get()) circle->GetTransform().SetLocalScale({});
    BattleTimers::After(owner, 0.5f, [light] {
        // Looked up again, because the light may be gone after the wait.
        if (engine::GameObject* circle = light.Get()) engine::Tweens::Scale(circle->GetTransform(), 1.0f, 0.5f);
    });
}
