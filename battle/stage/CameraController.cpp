/*
 * Hands the view from the fly-over camera to the player camera, then steers the focus point that
 * the virtual camera follows. OnCreate gives the overview its anchors and completion,
 * StartCameraOverview plays it, and the completion leads through OverviewCompleted to TakeOver,
 * which starts the walk.
 */
#include "battle/stage/CameraController.h"

#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/DelayCall.h"

void CameraController::OnCreate() {
    CameraOverview* overview = cameraOverview.Get();
    if (!overview) {
        engine::Log::Error("[CameraController] No overview camera");
        return;
    }
    // The overview stores this callback, so it holds the controller weakly and does nothing once
    // the controller is gone.
    engine::WeakRef<CameraController> self = this;
    overview->Init(position1.Get(), position2.Get(), position3.Get(), position4.Get(), [self] {
        if (CameraController* controller = self.Get()) controller->OverviewCompleted();
    });
}

void CameraController::Start() {
    if (battle_) _centre = battle_->CenterPoint();
    if (!_centre) engine::Log::Error("[CameraController] No focus point to follow");
    SetObjectActive(cameraOverview.Get(), true);
    SetObjectActive(playerCamera.Get(), false);
}

void CameraController::OverviewCompleted() {
    // The overview reports 8 s after its sequence starts; a changed theme makes the takeover come
    // at 9 s.
    const float delay = battle_ && battle_->ChangeTheme() ? ChangeThemeDelay : 0.0f;
    DelayCall::Call(*this, delay, [this] { TakeOver(); });
}

void CameraController::TakeOver() {
    // The player camera goes on before the overview goes off, so one of them is active throughout
    // the switch.
    SetObjectActive(playerCamera.Get(), true);
    if (CameraOverview* overview = cameraOverview.Get()) overview->Disable();
    if (engine::VirtualCamera* camera = virtualCamera.Get()) {
        camera->SetFollow(_centre.Get());
        camera->SetLookAt(_centre.Get());
    }
    if (!battle_) {
        engine::Log::Error("[CameraController] No battle to start the walk in");
        return;
    }
    if (IStageScreen* screen = battle_->GamePlayUI()) screen->HideBannerCity();
    battle_->StartWaitForIdolCalling();
}

void CameraController::SwitchTargetCamera(engine::Transform& target) { SwitchTarget(target, Zoom::Walk); }

void CameraController::SwitchTargetCameraJudge(engine::Transform& target) { SwitchTarget(target, Zoom::Judges); }

void CameraController::SwitchTarget(engine::Transform& target, Zoom zoom) {
    engine::Transform* centre = _centre.Get();
    if (!centre) {
        engine::Log::Error("[CameraController] No focus point to move");
        return;
    }
    CameraFitWidth* fit = cameraFitWidth.Get();
    // Passing the focus point itself means the whole stage: zoom out and return to x 0, whatever
    // zoom was asked for.
    if (&target == centre) {
        if (fit) fit->ZoomOut();
        engine::Tweens::MoveX(*centre, 0.0f, motionDuration)->SetEase(engine::Ease::Linear);
        return;
    }
    if (fit) zoom == Zoom::Judges ? fit->ZoomInJugdes() : fit->ZoomIn();
    // The target's x is read once, here; later sideways steps are not chased by this tween.
    engine::Tweens::MoveX(*centre, target.Position().x, motionDuration);
}

// Needs OnCreate to have run, since the overview copies its completion when it builds the
// sequence.
void CameraController::StartCameraOverview() {
    if (CameraOverview* overview = cameraOverview.Get()) overview->SetCameraOverview();
}

void CameraController::SetObjectActive(engine::Component* component, bool active) {
    if (component) component->GetGameObject().SetActive(active);
}
