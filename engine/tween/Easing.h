#pragma once

#include "engine/tween/Ease.h"

namespace engine {

// The value of an easing curve at t in [0, 1]: 0 at 0 and 1 at 1 (Back and Elastic overshoot between).
class Easing {
public:
    static constexpr Ease kDefault = Ease::OutQuad;
    static float Evaluate(Ease ease, float t);
};

}  // namespace engine
