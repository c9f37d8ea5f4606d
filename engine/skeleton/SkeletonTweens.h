#pragma once

#include "engine/math/Color.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "engine/tween/Tweens.h"

namespace engine {

// Tweens of a skeleton's tint, bound to its renderer.
class SkeletonTweens {
public:
    static Tweens::ColorTween Tint(SkeletonRenderer& target, const Color& end, float duration);
    static Tweens::FloatTween Fade(SkeletonRenderer& target, float alpha, float duration);
};

}  // namespace engine
