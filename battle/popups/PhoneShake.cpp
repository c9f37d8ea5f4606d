/*
 * Shakes the component's own transform in an endless loop, and sets it to the local origin on
 * stopping.
 */
#include "battle/popups/PhoneShake.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/VibrationTween.h"

void PhoneShake::StartShake() {
    engine::Tweens::Complete(GetTransform());
    auto shake = engine::Tweens::ShakePosition(GetTransform(), shakeDuration, shakeStrength, shakeVibrato, shakeRandomness);
    // A count of -1 repeats without end, until StopShake kills the tween.
    shake->SetLoops(-1, engine::LoopType::Yoyo);
    shake->SetEase(engine::Ease::Linear);
}

void PhoneShake::StopShake() {
    engine::Tweens::Complete(GetTransform());
    engine::Tweens::Kill(GetTransform());
    GetTransform().SetLocalPosition({});
}
