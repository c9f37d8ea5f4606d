#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"

// What the scene wires into a doll's walk.
struct DollMovementFields {
    engine::WeakRef<engine::Transform> target;
};

// Walks a stage doll along the catwalk (the world's negative z) at its current speed, in units per
// second of game time, while the component is enabled and walking is on.
class DollMovement : public engine::Component, public DollMovementFields {
public:
    void Wire(const DollMovementFields& fields) { static_cast<DollMovementFields&>(*this) = fields; }

    float _moveSpeed = 0.0f;
    float _freezeSpeed = 0.0f;
    float _currentSpeed = 0.0f;
    bool _isMoving = false;
    bool _isFreeze = false;

    // Walking on at the configured walking speed.
    void Start() override;
    void Update() override;

    // The current speed goes from start to end over the duration, and is the end value once done.
    void StartMovingValue(float startValue, float endValue, float duration);
    bool IsFreeze() const { return _isFreeze; }
    void SetIsFreeze(bool freeze) { Freeze(freeze); }
    // Slows to the freeze speed, or back to the walking speed, over 1 s.
    void Freeze(bool freeze);
    void StopMove() { _isMoving = false; }

private:
    bool warnedNoTarget_ = false;
};
