#pragma once

#include "engine/math/Vector3.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/ValueTween.h"

namespace engine {

// Tweens Euler angles; in the fast mode each angle takes the short way round.
class RotationTween : public ValueTween<Vector3> {
public:
    RotationTween(Getter getter, Setter setter, Vector3 end, float duration, RotateMode mode)
        : ValueTween<Vector3>(std::move(getter), std::move(setter), end, duration), mode_(mode) {}

    static float ShortestDelta(float from, float to);

protected:
    void Startup() override;

private:
    RotateMode mode_;
};

}  // namespace engine
