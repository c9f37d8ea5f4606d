/*
 * Moves the target a step along negative z each frame and changes the walking speed gradually by
 * tween. Start takes both speeds from the game configuration, and Update reads the current speed
 * that the tweens write.
 */
#include "battle/doll/DollMovement.h"

#include <cmath>

#include "battle/flow/GameConfig.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"

namespace {

// The point `maxDistance` along the way from `current` to `goal`, never past it.
engine::Vector3 MoveTowards(const engine::Vector3& current, const engine::Vector3& goal, float maxDistance) {
    const engine::Vector3 way = goal - current;
    const float distance = way.Length();
    // The zero test keeps the division below from running when both points coincide, even for a
    // negative step.
    if (distance <= maxDistance || distance == 0.0f) return goal;
    return current + way * (maxDistance / distance);
}

}  // namespace

void DollMovement::Start() {
    _isMoving = true;
    const GameConfig& config = GameConfig::Instance();
    _moveSpeed = config.moveSpeed;
    _freezeSpeed = config.freezeSpeed;
    _currentSpeed = _moveSpeed;
}

void DollMovement::Update() {
    if (!_isMoving) return;
    engine::Transform* walker = target.Get();
    if (!walker) {
        if (!warnedNoTarget_) engine::Log::Error("[" + TypeName() + "] No target to walk on " + GetGameObject().Name());
        warnedNoTarget_ = true;
        return;
    }
    const engine::Vector3 position = walker->Position();
    // The goal is renewed each frame, so it also caps the step: speed 2 over 0.02 s moves 0.04,
    // but a step of 3 moves 1.
    const engine::Vector3 ahead = position + engine::Vector3{0.0f, 0.0f, -1.0f};
    walker->SetPosition(MoveTowards(position, ahead, _currentSpeed * GetEngine().GetClock().deltaTime));
}

void DollMovement::StartMovingValue(float startValue, float endValue, float duration) {
    // The getter returns the fixed start value, so the tween ignores whatever speed is current.
    engine::Tweens::To(
        *this, [startValue] { return startValue; }, [this](float speed) { _currentSpeed = speed; }, endValue,
        duration)
        ->OnComplete([this, endValue] { _currentSpeed = endValue; });
}

void DollMovement::Freeze(bool freeze) {
    _isFreeze = freeze;
    StartMovingValue(_currentSpeed, freeze ? _freezeSpeed : _moveSpeed, 1.0f);
}
