/*
 * Overloads by value type let ValueTween<T> call one Lerp and one Add for every kind it animates.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Interpolation and addition of the value kinds tweens animate.
struct TweenValues {
    // t is not clamped, so an overshooting ease passes the end: Lerp(10, 20, 1.1) gives 21.
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return Vector2::Lerp(a, b, t); }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return Vector3::Lerp(a, b, t); }
    static Color Lerp(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }

    static float Add(float a, float b) { return a + b; }
    static Vector2 Add(const Vector2& a, const Vector2& b) { return a + b; }
    static Vector3 Add(const Vector3& a, const Vector3& b) { return a + b; }
    // Sums alpha as well and does not clamp: 0.75 + 0.5 stays 1.25.
    static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
};

}  // namespace engine
