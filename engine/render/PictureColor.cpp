/*
 * Hashes a name into a hue, saturation and value and converts them to an opaque colour, so a name
 * gets the same colour in each run.
 */
#include "engine/render/PictureColor.h"

#include <cmath>
#include <cstdint>

namespace engine {

namespace {

std::uint32_t Fnv1a(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return hash;
}

Color FromHsv(float hue, float saturation, float value) {
    const float c = value * saturation;
    const float h = hue / 60.0f;
    const float x = c * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    // Each case is a 60 degree sector. Hue 90 with saturation 0.5 and value 0.8 has c 0.4, x 0.2
    // and m 0.4, giving (0.6, 0.8, 0.4).
    switch (static_cast<int>(h) % 6) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    const float m = value - c;
    return {r + m, g + m, b + m, 1.0f};
}

}  // namespace

Color PictureColor::ForName(std::string_view name) {
    const std::uint32_t hash = Fnv1a(name);
    const float hue = static_cast<float>(hash % 360u);
    // Saturation runs from 0.40 to 0.65 and value from 0.80 to 0.95, so no name comes out grey or
    // dark.
    const float saturation = 0.40f + static_cast<float>((hash >> 9) % 26u) / 100.0f;
    const float value = 0.80f + static_cast<float>((hash >> 17) % 16u) / 100.0f;
    return FromHsv(hue, saturation, value);
}

}  // namespace engine
