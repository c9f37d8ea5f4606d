/*
 * Looks up the main camera at start and logs an error without one.
 */
#include "foundation/core/LookAtCamera.h"

#include "engine/log/Log.h"

void LookAtCamera::Start() {
    mainCamera = engine::Camera::Main();
    if (!mainCamera) engine::Log::Error("Main camera not found! Make sure there is a camera tagged as 'MainCamera'.");
}
