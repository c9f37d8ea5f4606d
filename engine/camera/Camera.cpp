/*
 * Finds the main camera and converts between world points and pixels of the surface it draws on,
 * which is the target texture when set and the screen otherwise. Each conversion builds a new
 * SceneView from the current transform and lens, so there is no cached view to refresh after a
 * move.
 */
#include "engine/camera/Camera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/device/Screen.h"

namespace engine {

Camera* Camera::Main() {
    if (!Engine::HasCurrent()) return nullptr;
    for (Camera* camera : Engine::Current().FindAll<Camera>()) {
        if (camera->IsEnabled() && camera->GetGameObject().Tag() == kMainCameraTag) return camera;
    }
    return nullptr;
}

// The limits keep the angle above 0 and short of 180 degrees, where a perspective view has no
// finite scale.
void Camera::SetFieldOfView(float degrees) { Change(lens_.fieldOfView, std::clamp(degrees, 0.00001f, 179.0f)); }

int Camera::PixelWidth() const { return target_ ? target_->Width() : Screen::Width(); }
int Camera::PixelHeight() const { return target_ ? target_->Height() : Screen::Height(); }

float Camera::Aspect() const {
    if (aspect_) return *aspect_;
    // A height of 0 counts as 1, which avoids dividing by zero.
    return static_cast<float>(PixelWidth()) / static_cast<float>(std::max(1, PixelHeight()));
}

SceneView Camera::View(int width, int height) const {
    const Transform& transform = GetTransform();
    return SceneView(transform.Position(), transform.EulerAngles(), lens_, width, height);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const SceneView view = View(PixelWidth(), PixelHeight());
    // A point the view has no pixel for yields (-1, -1), while z still carries its depth.
    const Vector2 pixel = view.WorldToPixel(world).value_or(Vector2{-1.0f, -1.0f});
    return {pixel.x, pixel.y, view.Depth(world)};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return View(PixelWidth(), PixelHeight()).PixelToWorld(screen.XY(), screen.z);
}

void Camera::Render() {
    // Drawing straight to the screen is not done here, so without a target the call only warns.
    if (!target_) {
        Log::Warning("Camera.Render on '" + GetGameObject().Name() + "' without a target texture: nothing drawn");
        return;
    }
    Renderer::RenderWith(*this, *target_);
}

}  // namespace engine
