#pragma once

#include "engine/camera/Camera.h"
#include "engine/camera/LensSettings.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

// What the scene wires into the camera's fit.
struct CameraFitWidthFields {
    engine::WeakRef<engine::VirtualCamera> targetVirtualCamera;
    // The camera whose aspect is read; the main camera when unset.
    engine::WeakRef<engine::Camera> main;
};

// Keeps the stage as wide on any phone as on a 9:16 one by widening the virtual camera's field of
// view, and zooms it for the walk and for the judges.
class CameraFitWidth : public engine::Component, public CameraFitWidthFields {
public:
    // Fields of view in degrees: the whole stage, the walk close-up and the judges' close-up.
    static constexpr float InitialSize = 85.0f;
    static constexpr float ZoomSize = 65.0f;
    static constexpr float JugdesSize = 70.0f;
    static constexpr float ZoomDuration = 0.5f;

    void Wire(const CameraFitWidthFields& fields) { static_cast<CameraFitWidthFields&>(*this) = fields; }

    void OnCreate() override;

    void ZoomIn();
    void ZoomInJugdes();
    void ZoomOut();

    // The width factor k.
    float WidthFactor() const { return _args; }
    const engine::LensSettings& Lens() const { return _lensSettings; }

private:
    float ReadAspect();
    void ZoomTo(float size);

    engine::LensSettings _lensSettings;
    float _args = 1.0f;
    float _duration = ZoomDuration;
};
