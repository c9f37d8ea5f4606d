#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/SceneView.h"

namespace engine {

class RenderTexture;

// A camera on a scene object: it looks along the object's forward axis, orthographic or with a
// vertical field of view. The main camera is the active one tagged "MainCamera".
class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // The first active, enabled camera on an object tagged "MainCamera"; none without one.
    static Camera* Main();

    bool Orthographic() const { return lens_.orthographic; }
    void SetOrthographic(bool orthographic) { Change(lens_.orthographic, orthographic); }
    float OrthographicSize() const { return lens_.orthographicSize; }
    void SetOrthographicSize(float size) { Change(lens_.orthographicSize, size); }
    float FieldOfView() const { return lens_.fieldOfView; }
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return lens_.nearClipPlane; }
    void SetNearClipPlane(float distance) { lens_.nearClipPlane = distance; }

    // Width / height: set, else the target texture's, else the screen's.
    float Aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_.reset(); }
    int PixelWidth() const;
    int PixelHeight() const;

    const Color& BackgroundColor() const { return background_; }
    void SetBackgroundColor(const Color& color) { Change(background_, color); }

    RenderTexture* TargetTexture() const { return target_; }
    void SetTargetTexture(RenderTexture* texture) { target_ = texture; }

    // Renders the frame as this camera sees it into the target texture (creating its pixels).
    void Render();

    SceneView View(int width, int height) const;
    // Screen points are pixels from the top left; z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;

private:
    SceneView::Lens lens_;
    std::optional<float> aspect_;
    Color background_{0.11f, 0.11f, 0.16f, 1.0f};
    RenderTexture* target_ = nullptr;
};

}  // namespace engine
