/*
 * Builds a small stage for camera tests: four anchors, two dolls, a focus point and the cameras,
 * wired to a fake battle. The constructor only sets the screen and registers the scene; the
 * objects appear when Load runs the builder. Load steps no frame, so a test can still change the
 * stage before components start.
 */
#include "tests/battle/stage/StageRig.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/log/Log.h"

StageRig::StageRig(int screenWidth, int screenHeight) {
    engine::Log::SetEchoToStderr(false);
    engine::Log::ClearCaptured();
    // The size must stand before the scene is built, because the fields of view are worked out
    // from the screen shape.
    engine::Screen::SetSize(screenWidth, screenHeight);
    engine.Scenes().AddToBuild("Gameplay", [this] { Build(); });
}

// The screen size is static and would otherwise reach the next test.
StageRig::~StageRig() { engine::Screen::Reset(); }

void StageRig::Load() { engine.Scenes().LoadScene("Gameplay"); }

double StageRig::Now() const { return engine::Time::GameTimeExact(); }

void StageRig::Build() {
    // The stage comes first: the camera controller takes its anchors from it.
    BuildStage();
    BuildCameras();
}

void StageRig::BuildStage() {
    // All four places differ, so a camera at the wrong anchor can't pass for the right one.
    const engine::Vector3 places[4] = {{0, 8, -12}, {6, 8, 0}, {-4, 5, 10}, {0, 3, 20}};
    for (int i = 0; i < 4; ++i) {
        anchors[i] = &engine.CreateObject("Position" + std::to_string(i + 1)).GetTransform();
        anchors[i]->SetPosition(places[i]);
    }
    player = &engine.CreateObject("DollPlayer").GetTransform();
    player->SetPosition({-1.5f, 0, 0});
    opponent = &engine.CreateObject("Opponent").GetTransform();
    opponent->SetPosition({1.5f, 0, 0});
    engine::GameObject& focus = engine.CreateObject("CentrePoint");
    focus.GetTransform().SetPosition({0, 1, 0});
    centre = &focus.AddComponent<CentrePoint>();
    // Bind gets the address of battle, whose fields are filled just below, before any frame runs.
    centre->Bind(&battle);
    battle.centerPoint = &focus.GetTransform();
    battle.dollPlayer = player;
    battle.opponent = opponent;
}

void StageRig::BuildCameras() {
    engine::GameObject& main = engine.CreateObject("PlayerCamera");
    main.SetTag(engine::Camera::kMainCameraTag);
    playerCamera = &main.AddComponent<engine::Camera>();
    main.AddComponent<engine::CameraBrain>();

    engine::GameObject& virtualObject = engine.CreateObject("VirtualCamera");
    virtualCamera = &virtualObject.AddComponent<engine::VirtualCamera>();
    // A lens of its own, so a test can tell whether a zoom has written to the virtual camera yet.
    virtualCamera->SetFieldOfView(VirtualCameraFov);
    fit = &virtualObject.AddComponent<CameraFitWidth>();
    fit->targetVirtualCamera = virtualCamera;
    fit->main = playerCamera;

    engine::GameObject& overviewObject = engine.CreateObject("CameraOverview");
    overviewCamera = &overviewObject.AddComponent<engine::Camera>();
    overview = &overviewObject.AddComponent<CameraOverview>();

    controller = &engine.CreateObject("CameraController").AddComponent<CameraController>();
    controller->playerCamera = playerCamera;
    controller->virtualCamera = virtualCamera;
    controller->cameraFitWidth = fit;
    controller->cameraOverview = overview;
    controller->position1 = anchors[0];
    controller->position2 = anchors[1];
    controller->position3 = anchors[2];
    controller->position4 = anchors[3];
    controller->Bind(&battle);
}
