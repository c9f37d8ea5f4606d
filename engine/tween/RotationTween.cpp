#include "engine/tween/RotationTween.h"

#include <cmath>

namespace engine {

float RotationTween::ShortestDelta(float from, float to) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    return delta;
}

void RotationTween::Startup() {
    ValueTween<Vector3>::Startup();
    if (mode_ != RotateMode::Fast || IsRelative()) return;
    to_ = {start_.x + ShortestDelta(start_.x, to_.x), start_.y + ShortestDelta(start_.y, to_.y),
           start_.z + ShortestDelta(start_.z, to_.z)};
}

}  // namespace engine
