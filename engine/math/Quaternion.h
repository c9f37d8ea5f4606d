#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/math/Vector3.h"

namespace engine {

// A rotation as a unit quaternion. Euler angles are in degrees, applied z first, then x, then y,
// as the transforms' angles are.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    constexpr Quaternion operator*(const Quaternion& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }

    static Quaternion AngleAxis(float degrees, const Vector3& axis) {
        const float half = degrees * kDegToRad * 0.5f;
        const float s = std::sin(half);
        return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
    }
    static Quaternion Euler(const Vector3& degrees) {
        return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
    }

    // Each angle in [0, 360).
    Vector3 EulerAngles() const {
        const float sinX = std::clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
        Vector3 radians;
        radians.x = std::asin(sinX);
        if (std::fabs(sinX) > 0.9999f) {
            // Looking straight up or down: the z turn folds into the y turn.
            radians.y = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        } else {
            radians.y = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
            radians.z = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
        }
        return {Positive(radians.x / kDegToRad), Positive(radians.y / kDegToRad), Positive(radians.z / kDegToRad)};
    }

    static constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

private:
    static float Positive(float degrees) {
        const float wrapped = std::fmod(degrees, 360.0f);
        return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
    }
};

}  // namespace engine
