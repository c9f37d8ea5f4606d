#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

// Moves a vector value through a path of offsets from its start value and back to it: the punch
// (a spring that overshoots and settles) and the shake (random jolts) are both such paths.
class VibrationTween : public Tween {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;

    VibrationTween(Getter getter, Setter setter, std::vector<Vector3> offsets, float duration, bool snapping = false);

    // A spring toward punch that swings back vibrato times per second, each swing elasticity (0..1) of the last.
    static std::vector<Vector3> PunchOffsets(const Vector3& punch, float duration, int vibrato, float elasticity);
    // Random jolts of up to strength, vibrato per second, each turning at most randomness degrees from
    // straight back; fading out shrinks them toward the end.
    static std::vector<Vector3> ShakeOffsets(const Vector3& strength, float duration, int vibrato, float randomness,
                                             bool fadeOut);

    const Vector3& StartValue() const { return start_; }

protected:
    void Startup() override;
    void Render(float cycleTime, bool reversed) override;

private:
    Vector3 OffsetAt(float share) const;

    Getter getter_;
    Setter setter_;
    std::vector<Vector3> offsets_;
    Vector3 start_;
    bool snapping_;
};

}  // namespace engine
