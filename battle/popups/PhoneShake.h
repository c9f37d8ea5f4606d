#pragma once

#include "engine/core/Component.h"

// The ringing phone of the idol call, shaking for as long as the call is shown.
class PhoneShake : public engine::Component {
public:
    float shakeDuration = 1.0f;
    float shakeStrength = 10.0f;
    int shakeVibrato = 10;
    float shakeRandomness = 90.0f;

    void Start() override { StartShake(); }
    void StartShake();
    void StopShake();
};
