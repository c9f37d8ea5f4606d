#pragma once

namespace engine {

// What a virtual camera gives the rendering camera besides its place: the whole lens is copied.
struct LensSettings {
    float fieldOfView = 60.0f;
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    bool operator==(const LensSettings&) const = default;
    static LensSettings Lerp(const LensSettings& a, const LensSettings& b, float t) {
        auto mix = [t](float x, float y) { return x + (y - x) * t; };
        return {mix(a.fieldOfView, b.fieldOfView), mix(a.orthographicSize, b.orthographicSize),
                mix(a.nearClipPlane, b.nearClipPlane), mix(a.farClipPlane, b.farClipPlane)};
    }
};

}  // namespace engine
