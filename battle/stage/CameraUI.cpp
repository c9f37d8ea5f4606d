/*
 * At Start, hands the camera on its own object to the interface canvas, so Bind has to come before
 * that.
 */
#include "battle/stage/CameraUI.h"

#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"

void CameraUI::Start() {
    _camera = GetGameObject().GetComponent<engine::Camera>();
    engine::Canvas* canvas = uiManager_ ? uiManager_->InterfaceCanvas() : nullptr;
    if (!canvas) {
        engine::Log::Warning("[CameraUI] No interface canvas to render");
        return;
    }
    canvas->worldCamera = _camera.Get();
}
