#pragma once

#include "battle/stage/CameraFitWidth.h"
#include "battle/stage/CameraOverview.h"
#include "battle/stage/IStageBattle.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"

// What the scene wires into the battle's cameras.
struct CameraControllerFields {
    static constexpr float MotionDuration = 0.5f;

    engine::WeakRef<engine::Camera> playerCamera;
    engine::WeakRef<engine::VirtualCamera> virtualCamera;
    engine::WeakRef<CameraFitWidth> cameraFitWidth;
    float motionDuration = MotionDuration;
    engine::WeakRef<CameraOverview> cameraOverview;
    engine::WeakRef<engine::Transform> position1;
    engine::WeakRef<engine::Transform> position2;
    engine::WeakRef<engine::Transform> position3;
    engine::WeakRef<engine::Transform> position4;
};

// The battle's cameras: the fly-over at the start, then the player camera whose virtual camera
// follows and looks at the focus point, moved between the dolls and the stage centre with a zoom.
class CameraController : public engine::Component, public CameraControllerFields {
public:
    // Extra wait before the follow camera when the player changed the theme on the banner.
    static constexpr float ChangeThemeDelay = 1.0f;

    void Wire(const CameraControllerFields& fields) { static_cast<CameraControllerFields&>(*this) = fields; }
    void Bind(IStageBattle* gamePlayManager) { battle_ = gamePlayManager; }

    void OnCreate() override;
    void Start() override;

    void SwitchTargetCamera(engine::Transform& target);
    void SwitchTargetCameraJudge(engine::Transform& target);
    void OverviewCompleted();
    void StartCameraOverview();

    engine::Transform* Centre() const { return _centre.Get(); }

private:
    enum class Zoom { Walk, Judges };
    void SwitchTarget(engine::Transform& target, Zoom zoom);
    void TakeOver();
    static void SetObjectActive(engine::Component* component, bool active);

    engine::WeakRef<engine::Transform> _centre;
    IStageBattle* battle_ = nullptr;
};
