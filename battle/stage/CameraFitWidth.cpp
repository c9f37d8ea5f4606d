/*
 * Scales three base fields of view by one width factor, set in OnCreate, and tweens a stored lens
 * between them. Each tween step changes that lens and pushes it whole to the virtual camera.
 */
#include "battle/stage/CameraFitWidth.h"

#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/DeviceChecker.h"

void CameraFitWidth::OnCreate() {
    if (engine::VirtualCamera* virtualCamera = targetVirtualCamera.Get()) {
        _lensSettings = virtualCamera->Lens();
    } else {
        engine::Log::Error("[CameraFitWidth] No virtual camera to fit");
    }
    _duration = ZoomDuration;
    // On a narrower screen the factor exceeds 1: phone shape 0.5625 over aspect 0.45 gives 1.25,
    // so 85 degrees become 106.25. Tablets replace it with 1 below.
    _args = DeviceChecker::PhoneRatio / ReadAspect();
    if (DeviceChecker::IsTablet()) {
        _args = 1.0f;
        _lensSettings.fieldOfView = InitialSize;
    } else {
        _lensSettings.fieldOfView = InitialSize * _args;
    }
    // The virtual camera keeps its own lens until the first zoom.
}

float CameraFitWidth::ReadAspect() {
    if (!main) main = engine::Camera::Main();
    const float aspect = main ? main->Aspect() : 0.0f;
    if (aspect > 0.0f) return aspect;
    // Returning the phone shape makes the factor 1 and keeps the caller from dividing by zero.
    engine::Log::Error("[CameraFitWidth] No camera aspect to fit; using the phone shape");
    return DeviceChecker::PhoneRatio;
}

void CameraFitWidth::ZoomIn() { ZoomTo(ZoomSize * _args); }

void CameraFitWidth::ZoomInJugdes() { ZoomTo(JugdesSize * _args); }

void CameraFitWidth::ZoomOut() { ZoomTo(InitialSize * _args); }

void CameraFitWidth::ZoomTo(float size) {
    // A zoom does not stop a running one: both write until each ends.
    auto tween = engine::Tweens::To(
        *this, [this] { return _lensSettings.fieldOfView; },
        [this](float fieldOfView) {
            _lensSettings.fieldOfView = fieldOfView;
            if (engine::VirtualCamera* virtualCamera = targetVirtualCamera.Get()) virtualCamera->SetLens(_lensSettings);
        },
        size, _duration);
    tween->SetEase(engine::Ease::Linear);
}
