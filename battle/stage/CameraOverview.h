#pragma once

#include <functional>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "engine/tween/Sequence.h"

// The camera that flies over the stage along fixed anchors at the start of a battle.
class CameraOverview : public engine::Component {
public:
    // Times of the fly-over, from the start of its sequence.
    static constexpr float TiltAt = 1.0f;
    static constexpr float TiltDuration = 1.5f;
    static constexpr float CrossAt = 2.5f;
    static constexpr float CrossDuration = 1.0f;
    static constexpr float SweepAt = 3.5f;
    static constexpr float SweepDuration = 3.0f;
    static constexpr float HoldAt = 6.5f;
    static constexpr float HoldDuration = 0.5f;
    static constexpr float SequenceEnd = 7.0f;
    static constexpr float CompleteDelay = 1.0f;
    static constexpr float TiltAngle = 35.0f;

    void Init(engine::Transform* position1, engine::Transform* position2, engine::Transform* position3,
              engine::Transform* position4, std::function<void()> onComplete);
    // Builds and plays the fly-over; the completion runs 1 s after it ends.
    void SetCameraOverview();
    void Enable();
    void Disable();
    engine::Transform& cameraTransform() { return GetTransform(); }

private:
    engine::Camera* OwnCamera();
    void InsertMove(engine::Sequence& sequence, float at, const engine::WeakRef<engine::Transform>& anchor,
                    float duration);

    engine::WeakRef<engine::Transform> _position1;
    engine::WeakRef<engine::Transform> _position2;
    engine::WeakRef<engine::Transform> _position3;
    engine::WeakRef<engine::Transform> _position4;
    std::function<void()> _onComplete;
    engine::WeakRef<engine::Camera> _camera;
};
