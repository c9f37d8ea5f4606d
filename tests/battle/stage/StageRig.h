#pragma once

#include "battle/stage/CameraController.h"
#include "battle/stage/CameraFitWidth.h"
#include "battle/stage/CameraOverview.h"
#include "battle/stage/CentrePoint.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "tests/battle/stage/StageFakes.h"

// The battle scene's stage as the scene builds it: the player camera with its brain, the virtual
// camera and its width fit, the overview camera with four anchors, the focus point and two dolls.
class StageRig {
public:
    // The screen size is set before the scene loads, as the device gives it.
    StageRig(int screenWidth, int screenHeight);
    ~StageRig();

    void Load();
    double Now() const;

    engine::Engine engine;
    FakeStageBattle battle;
    engine::Camera* playerCamera = nullptr;
    engine::VirtualCamera* virtualCamera = nullptr;
    CameraFitWidth* fit = nullptr;
    engine::Camera* overviewCamera = nullptr;
    CameraOverview* overview = nullptr;
    CentrePoint* centre = nullptr;
    CameraController* controller = nullptr;
    engine::Transform* anchors[4] = {};
    engine::Transform* player = nullptr;
    engine::Transform* opponent = nullptr;

    static constexpr float VirtualCameraFov = 40.0f;

private:
    void Build();
    void BuildCameras();
    void BuildStage();
};
