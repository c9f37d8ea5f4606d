#pragma once

#include "battle/stage/IInterfaceCanvasHost.h"
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

// Makes its own camera the world camera of the persistent interface canvas.
class CameraUI : public engine::Component {
public:
    void Bind(IInterfaceCanvasHost* uiManager) { uiManager_ = uiManager; }

    void Start() override;

    engine::Camera* Camera() const { return _camera.Get(); }

private:
    engine::WeakRef<engine::Camera> _camera;
    IInterfaceCanvasHost* uiManager_ = nullptr;
};
