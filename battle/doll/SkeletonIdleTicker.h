#pragma once

#include "engine/core/Component.h"

// Something a skeleton does now and then while idle: due at a random moment of game time between the
// two intervals from the last one.
class SkeletonIdleTicker : public engine::Component {
public:
    float minBlinkInterval = 0.0f;
    float maxBlinkInterval = 0.0f;
    float nextBlinkTime = 0.0f;

    void Start() override { DrawNextTime(); }
    void Update() override;

protected:
    SkeletonIdleTicker(float minInterval, float maxInterval)
        : minBlinkInterval(minInterval), maxBlinkInterval(maxInterval) {}
    virtual void OnDue() = 0;

private:
    void DrawNextTime();
};
