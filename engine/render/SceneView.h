#pragma once

#include <optional>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// A camera's projection onto a target of width x height pixels (origin top left, y down). The camera
// looks along its forward axis (+z before rotation), turned by its Euler x (pitch) and y (yaw).
class SceneView {
public:
    struct Lens {
        bool orthographic = false;
        float orthographicSize = 5.0f;  // half the view's height in world units
        float fieldOfView = 60.0f;      // vertical, degrees
        float nearClipPlane = 0.3f;
    };

    SceneView(const Vector3& position, const Vector3& eulerAngles, const Lens& lens, int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Distance in front of the camera along its forward axis.
    float Depth(const Vector3& world) const;
    // The pixel a world point lands on; none when it lies behind the near plane.
    std::optional<Vector2> WorldToPixel(const Vector3& world) const;
    // The world point at this pixel, depth units in front of the camera.
    Vector3 PixelToWorld(const Vector2& pixel, float depth) const;
    // How many pixels one world unit spans at that point's depth.
    float PixelsPerUnitAt(const Vector3& world) const;

private:
    float PixelsPerUnitAtDepth(float depth) const;
    Vector3 position_;
    Vector3 right_;
    Vector3 up_;
    Vector3 forward_;
    Lens lens_;
    int width_;
    int height_;
};

}  // namespace engine
