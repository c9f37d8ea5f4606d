/*
 * Finds the object's canvas scaler at creation and sets its match factor in Start, which logs an
 * error and stops if none was found.
 */
#include "foundation/core/QCanvasScaler.h"

#include "engine/core/GameObject.h"
#include "foundation/core/DebugExtensions.h"
#include "foundation/core/DeviceChecker.h"

void QCanvasScaler::OnCreate() {
    _canvasScaler = GetGameObject().GetComponent<engine::CanvasScaler>();
}

void QCanvasScaler::Start() {
    if (!_canvasScaler) {
        DebugExtensions::LogError(*this, "No canvas scaler on " + GetGameObject().Name());
        return;
    }
    _canvasScaler->matchWidthOrHeight = DeviceChecker::IsTablet() ? 1.0f : 0.0f;
}
