/*
 * Builds a list of offsets for a punch or a shake and plays it around a start value. The static
 * builders run before construction, and the constructor closes the path with zeros. Startup then
 * stores the start value, and Render adds the offset for the current share to it.
 */
#include "engine/tween/VibrationTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/random/Random.h"

namespace engine {
namespace {

// Truncates: vibrato 5 over 0.5 s gives 2. The minimum of 2 guarantees one inner offset and keeps
// segments - 1 above zero as a divisor.
int Segments(float duration, int vibrato) { return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration)); }

}  // namespace

VibrationTween::VibrationTween(Getter getter, Setter setter, std::vector<Vector3> offsets, float duration, bool snapping)
    : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), offsets_(std::move(offsets)),
      snapping_(snapping) {
    // The path always starts and ends on the start value.
    offsets_.insert(offsets_.begin(), Vector3{});
    offsets_.push_back(Vector3{});
}

std::vector<Vector3> VibrationTween::PunchOffsets(const Vector3& punch, float duration, int vibrato, float elasticity) {
    const int segments = Segments(duration, vibrato);
    const float spring = std::clamp(elasticity, 0.0f, 1.0f);
    std::vector<Vector3> offsets;
    for (int i = 1; i < segments; ++i) {
        const float sign = i % 2 == 1 ? 1.0f : -1.0f;
        // With 4 segments fade runs 1, 2/3, 1/3, so at elasticity 0.5 the factors are 1, -1/3,
        // 1/6. Elasticity 0 leaves only the first kick.
        const float fade = 1.0f - static_cast<float>(i - 1) / static_cast<float>(segments - 1);
        offsets.push_back(punch * (i == 1 ? 1.0f : sign * spring * fade));
    }
    return offsets;
}

std::vector<Vector3> VibrationTween::ShakeOffsets(const Vector3& strength, float duration, int vibrato, float randomness,
                                                  bool fadeOut) {
    const int segments = Segments(duration, vibrato);
    constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
    std::vector<Vector3> offsets;
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 1; i < segments; ++i) {
        // With 4 segments the sizes are 1, 0.75, 0.5; the closing zero ends the fade.
        const float size = fadeOut ? 1.0f - static_cast<float>(i - 1) / static_cast<float>(segments) : 1.0f;
        const float a = angle * kDegrees;
        offsets.push_back({std::cos(a) * strength.x * size, std::sin(a) * strength.y * size, 0.0f});
        const float spread = std::clamp(randomness, 0.0f, 180.0f);
        // Half a turn plus a random deviation; randomness 0 swings back and forth along one line.
        angle += 180.0f + Random::Range(-spread, spread);
    }
    return offsets;
}

void VibrationTween::Startup() {
    if (getter_) start_ = getter_();
}

void VibrationTween::Render(float cycleTime, bool /*reversed*/) {
    if (!setter_) return;
    Vector3 offset = OffsetAt(EasedShare(cycleTime));
    // Rounds the offset, not the result: start 0.3 with offset 1.6 gives 2.3.
    if (snapping_) offset = {std::round(offset.x), std::round(offset.y), std::round(offset.z)};
    setter_(start_ + offset);
}

Vector3 VibrationTween::OffsetAt(float share) const {
    const int last = static_cast<int>(offsets_.size()) - 1;
    const float along = std::clamp(share, 0.0f, 1.0f) * static_cast<float>(last);
    // At share 1 with 4 points, along is 3 but index stays 2, so index + 1 remains in range and
    // the blend of 1 lands on the last point.
    const int index = std::min(static_cast<int>(along), last - 1);
    return Vector3::Lerp(offsets_[index], offsets_[index + 1], along - static_cast<float>(index));
}

}  // namespace engine
