#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/RotationTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ValueTween.h"
#include "engine/tween/VibrationTween.h"

namespace engine {

// The tweening front: makes tweens on the current engine's TweenManager. Tweens bound to a target
// stop when it is destroyed and can be killed by that target.
class Tweens {
public:
    using FloatTween = std::shared_ptr<ValueTween<float>>;
    using Vector2Tween = std::shared_ptr<ValueTween<Vector2>>;
    using Vector3Tween = std::shared_ptr<ValueTween<Vector3>>;
    using ColorTween = std::shared_ptr<ValueTween<Color>>;
    using Vibration = std::shared_ptr<VibrationTween>;

    // Any value through a getter and a setter, bound to a target object.
    static FloatTween To(const Object& target, std::function<float()> getter, std::function<void(float)> setter,
                         float end, float duration);
    static Vector2Tween To(const Object& target, std::function<Vector2()> getter,
                           std::function<void(Vector2)> setter, Vector2 end, float duration);
    static Vector3Tween To(const Object& target, std::function<Vector3()> getter,
                           std::function<void(Vector3)> setter, Vector3 end, float duration);
    static ColorTween To(const Object& target, std::function<Color()> getter, std::function<void(Color)> setter,
                         Color end, float duration);
    // A value owned by no object (runs until it ends or is killed).
    static FloatTween ToUnbound(std::function<float()> getter, std::function<void(float)> setter, float end,
                                float duration);
    // Calls back after a delay (scaled time unless ignoring the time scale).
    static TweenHandle DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);

    static Vector3Tween Move(Transform& target, const Vector3& end, float duration);
    static FloatTween MoveX(Transform& target, float end, float duration);
    static FloatTween MoveY(Transform& target, float end, float duration);
    static FloatTween MoveZ(Transform& target, float end, float duration);
    static Vector3Tween LocalMove(Transform& target, const Vector3& end, float duration);
    static FloatTween LocalMoveX(Transform& target, float end, float duration);
    static FloatTween LocalMoveY(Transform& target, float end, float duration);
    static FloatTween LocalMoveZ(Transform& target, float end, float duration);
    static Vector3Tween Scale(Transform& target, const Vector3& end, float duration);
    static Vector3Tween Scale(Transform& target, float end, float duration);
    static FloatTween ScaleX(Transform& target, float end, float duration);
    static FloatTween ScaleY(Transform& target, float end, float duration);
    static Vector3Tween Rotate(Transform& target, const Vector3& endEuler, float duration,
                               RotateMode mode = RotateMode::Fast);
    static Vector3Tween LocalRotate(Transform& target, const Vector3& endEuler, float duration,
                                    RotateMode mode = RotateMode::Fast);

    // Punch and shake act on the local position, scale or angles and end where they started.
    static Vibration PunchPosition(Transform& target, const Vector3& punch, float duration, int vibrato = 10,
                                   float elasticity = 1.0f, bool snapping = false);
    static Vibration PunchScale(Transform& target, const Vector3& punch, float duration, int vibrato = 10,
                                float elasticity = 1.0f);
    static Vibration PunchRotation(Transform& target, const Vector3& punch, float duration, int vibrato = 10,
                                   float elasticity = 1.0f);
    static Vibration ShakePosition(Transform& target, float duration, float strength = 1.0f, int vibrato = 10,
                                   float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
    static Vibration ShakeScale(Transform& target, float duration, float strength = 1.0f, int vibrato = 10,
                                float randomness = 90.0f, bool fadeOut = true);
    static Vibration ShakeRotation(Transform& target, float duration, float strength = 90.0f, int vibrato = 10,
                                   float randomness = 90.0f, bool fadeOut = true);

    static SequenceHandle CreateSequence();
    static SequenceHandle CreateSequence(const Object& target);

    // Kills the target's tweens (completing them first with complete); returns how many.
    static int Kill(const Object& target, bool complete = false);
    static int KillById(const std::string& id, bool complete = false);
    static int Complete(const Object& target);
    static void KillAll(bool complete = false);
    static bool IsTweening(const Object& target);

    // Registers a tween made elsewhere (for shorthands of other engine parts).
    template <typename T>
    static std::shared_ptr<T> Register(std::shared_ptr<T> tween, const Object* target) {
        if (target) tween->SetTarget(*target);
        Start(tween);
        return tween;
    }

private:
    static void Start(const TweenHandle& tween);
    template <typename T>
    static std::shared_ptr<ValueTween<T>> Make(const Object* target, std::function<T()> getter,
                                               std::function<void(T)> setter, T end, float duration);
    static Vibration Vibrate(Transform& target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                             std::vector<Vector3> offsets, float duration, bool snapping);
};

}  // namespace engine
