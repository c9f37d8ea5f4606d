#include "engine/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float TrackEntry::AnimationTime() const {
    const float duration = animation_->duration;
    if (duration <= 0.0f) return 0.0f;
    if (loop_) return std::fmod(trackTime_, duration);
    return std::min(trackTime_, duration);
}

}  // namespace engine
