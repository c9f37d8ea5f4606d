#pragma once

#include <functional>

#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

// Eased changes over game time for the pooled effects, run as routines of the effect itself.
class EffectTween {
public:
    // After a delay, `apply` gets the eased progress (0 to 1) each frame for `duration` seconds; then `done` runs.
    static engine::Routine Run(float delay, float duration, std::function<void(float)> apply,
                               std::function<void()> done = {});
    // Moves the local y from where it is to `toY`; the other coordinates are left alone.
    static engine::Routine MoveLocalY(engine::Transform& transform, float toY, float duration,
                                      std::function<void()> done);
    // After a delay, fades an alpha from `from` to 0.
    static engine::Routine FadeOut(float delay, float duration, float from, std::function<void(float)> setAlpha);
    // The default ease of tweens: fast at first, slowing to the end.
    static float Ease(float t);
    static float Lerp(float from, float to, float t) { return from + (to - from) * t; }
};
