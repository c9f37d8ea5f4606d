/*
 * Builds the camera's three axes once, in the constructor, and projects by dot products against
 * them. WorldToPixel and PixelToWorld share one scale, PixelsPerUnitAtDepth, so at the same depth
 * and a scale above zero the second undoes the first. The Euler z angle is not read, so roll has
 * no effect.
 */
#include "engine/render/SceneView.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

}  // namespace

SceneView::SceneView(const Vector3& position, const Vector3& eulerAngles, const Lens& lens, int width, int height)
    : position_(position), lens_(lens), width_(width), height_(height) {
    // Pitch turns forward down for a positive angle, yaw turns it right: y up, z forward.
    const float pitch = Radians(eulerAngles.x);
    const float yaw = Radians(eulerAngles.y);
    forward_ = {std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
    right_ = {std::cos(yaw), 0.0f, -std::sin(yaw)};
    up_ = {std::sin(yaw) * std::sin(pitch), std::cos(pitch), std::cos(yaw) * std::sin(pitch)};
}

float SceneView::Depth(const Vector3& world) const { return Dot(world - position_, forward_); }

float SceneView::PixelsPerUnitAtDepth(float depth) const {
    // The orthographic scale ignores depth: 960 pixels high with size 5 gives 96 pixels per unit
    // anywhere.
    if (lens_.orthographic) return lens_.orthographicSize > 0.0f ? height_ / (2.0f * lens_.orthographicSize) : 0.0f;
    // At 60 degrees and depth 10 half the view is about 5.77 units, so 960 pixels give about 83
    // per unit.
    const float halfHeight = depth * std::tan(Radians(lens_.fieldOfView) * 0.5f);
    return halfHeight > 0.0f ? height_ / (2.0f * halfHeight) : 0.0f;
}

float SceneView::PixelsPerUnitAt(const Vector3& world) const { return PixelsPerUnitAtDepth(Depth(world)); }

std::optional<Vector2> SceneView::WorldToPixel(const Vector3& world) const {
    const Vector3 offset = world - position_;
    const float depth = Dot(offset, forward_);
    // Orthographic points behind the camera still get a pixel.
    if (!lens_.orthographic && depth < lens_.nearClipPlane) return std::nullopt;
    const float scale = PixelsPerUnitAtDepth(depth);
    return Vector2{width_ * 0.5f + Dot(offset, right_) * scale, height_ * 0.5f - Dot(offset, up_) * scale};
}

Vector3 SceneView::PixelToWorld(const Vector2& pixel, float depth) const {
    const float scale = PixelsPerUnitAtDepth(depth);
    // Without a scale the pixel cannot be turned into an offset, and dividing would fail, so the
    // point on the axis is returned.
    if (scale <= 0.0f) return position_ + forward_ * depth;
    const float x = (pixel.x - width_ * 0.5f) / scale;
    const float y = (height_ * 0.5f - pixel.y) / scale;
    return position_ + right_ * x + up_ * y + forward_ * depth;
}

}  // namespace engine
