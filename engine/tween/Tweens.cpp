/*
 * Turns a target and an end value into a running tween by wrapping the target's accessors in a
 * getter and a setter. Value tweens are built in Make, rotations and vibrations directly; all of
 * them, and the sequences, then go through Register, which binds the target if there is one and
 * calls Start to hand the tween to the current engine's TweenManager. The getter is not called
 * here: the tween reads its start value in its own Startup. The kill and query calls forward to
 * the same manager and do nothing when no engine is current.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Setters of one axis of a transform's vectors, keeping the other axes as they are now.
template <typename Read, typename Write>
std::function<void(float)> AxisSetter(Transform* t, Read read, Write write, float Vector3::*axis) {
    // The closure outlives this call, so it holds the raw pointer and the member pointers by
    // value. It does not keep the Transform alive; binding the tween to that same Transform is
    // what stops it in time.
    return [t, read, write, axis](float value) {
        // Reads the vector anew on every step, so tweens of different axes can overlap: at (1, 2,
        // 3) an x step to 5 writes (5, 2, 3), and a y step after it keeps that 5. A vector saved
        // at creation would undo the other tween's work.
        Vector3 v = (t->*read)();
        v.*axis = value;
        (t->*write)(v);
    };
}

// Counterpart of AxisSetter: calls the reader and picks one component, which gives the float tween
// its start value.
template <typename Read>
std::function<float()> AxisGetter(Transform* t, Read read, float Vector3::*axis) {
    return [t, read, axis] { return (t->*read)().*axis; };
}

}  // namespace

// Last step of Register, reached after the target is set, so the manager receives a tween that is
// already bound.
void Tweens::Start(const TweenHandle& tween) {
    // With no engine the tween is only reported, not added. Register still returns it, so callers
    // can go on chaining calls on a valid handle, but nothing will advance it.
    if (!Engine::HasCurrent()) {
        Log::Error("Tween made without a running engine; it will not play");
        return;
    }
    TweenManager::Current().Add(tween);
}

// Defined in this source file, so it can be instantiated only here; the To overloads and the
// Transform shorthands cover float, Vector2, Vector3 and Color. A null target is allowed and
// leaves the tween unbound.
template <typename T>
std::shared_ptr<ValueTween<T>> Tweens::Make(const Object* target, std::function<T()> getter,
                                            std::function<void(T)> setter, T end, float duration) {
    auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
    return Register(tween, target);
}

// The address of target is passed on for binding only; the value itself is reached solely through
// getter and setter, so these must stay usable for as long as the tween runs.
Tweens::FloatTween Tweens::To(const Object& target, std::function<float()> getter, std::function<void(float)> setter,
                              float end, float duration) {
    return Make<float>(&target, std::move(getter), std::move(setter), end, duration);
}

Tweens::Vector2Tween Tweens::To(const Object& target, std::function<Vector2()> getter,
                                std::function<void(Vector2)> setter, Vector2 end, float duration) {
    return Make<Vector2>(&target, std::move(getter), std::move(setter), end, duration);
}

Tweens::Vector3Tween Tweens::To(const Object& target, std::function<Vector3()> getter,
                                std::function<void(Vector3)> setter, Vector3 end, float duration) {
    return Make<Vector3>(&target, std::move(getter), std::move(setter), end, duration);
}

Tweens::ColorTween Tweens::To(const Object& target, std::function<Color()> getter, std::function<void(Color)> setter,
                              Color end, float duration) {
    return Make<Color>(&target, std::move(getter), std::move(setter), end, duration);
}

// The null target means that Kill(target) cannot find this tween. Keep the handle, give it an id
// or use KillAll to stop it early, and make sure that whatever the closures capture lives long
// enough.
Tweens::FloatTween Tweens::ToUnbound(std::function<float()> getter, std::function<void(float)> setter, float end,
                                     float duration) {
    return Make<float>(nullptr, std::move(getter), std::move(setter), end, duration);
}

// Built as an unbound sequence of a pause and a callback, so it is not tied to any object's
// lifetime: the callback must not rely on an object that may be gone by then.
TweenHandle Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    auto sequence = std::make_shared<Sequence>();
    // The order matters: the interval comes first so that the callback sits at its end. Appended
    // the other way round, it would run before the wait.
    sequence->AppendInterval(delay).AppendCallback(std::move(callback));
    // Set before Register, so the manager never holds the sequence with the wrong clock. At time
    // scale 0.5 a delay of 2 takes 4 real seconds, or 2 when the time scale is ignored.
    sequence->SetUpdate(ignoreTimeScale);
    return Register(sequence, nullptr);
}

Tweens::Vector3Tween Tweens::Move(Transform& target, const Vector3& end, float duration) {
    // Capturing target by value would copy the Transform; the pointer keeps both lambdas working
    // on the caller's object.
    Transform* t = &target;
    // T has to be named, since it cannot be deduced from a lambda passed as std::function<T()>.
    return Make<Vector3>(&target, [t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); }, end,
                         duration);
}

// The getter and setter must name the same property and the same axis. A mismatch still compiles,
// but the tween would then start from one value and drive another.
Tweens::FloatTween Tweens::MoveX(Transform& target, float end, float duration) {
    return Make<float>(&target, AxisGetter(&target, &Transform::Position, &Vector3::x),
                       AxisSetter(&target, &Transform::Position, &Transform::SetPosition, &Vector3::x), end, duration);
}

// Can run beside MoveX on the same target, as each setter keeps the axes it does not own. Move
// writes all three and would override both.
Tweens::FloatTween Tweens::MoveY(Transform& target, float end, float duration) {
    return Make<float>(&target, AxisGetter(&target, &Transform::Position, &Vector3::y),
                       AxisSetter(&target, &Transform::Position, &Transform::SetPosition, &Vector3::y), end, duration);
}

Tweens::FloatTween Tweens::MoveZ(Transform& target, float end, float duration) {
    return Make<float>(&target, AxisGetter(&target, &Transform::Position, &Vector3::z),
                       AxisSetter(&target, &Transform::Position, &Transform::SetPosition, &Vector3::z), end, duration);
}

// Same as Move but on LocalPosition, so end is given in local coordinates.
Tweens::Vector3Tween Tweens::LocalMove(Transform& target, const Vector3& end, float duration) {
    Transform* t = &target;
    return Make<Vector3>(&target, [t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); },
                         end, duration);
}

// Both sides use the local accessors. Reading Position and writing SetLocalPosition would make the
// first step jump wherever the two differ.
Tweens::FloatTween Tweens::LocalMoveX(Transform& target, float end, float duration) {
    return Make<float>(&target, AxisGetter(&target, &Transform::LocalPosition, &Vector3::x),
                       AxisSetter(&target, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vector3::x), end,
                       duration);
}

Tweens::FloatTween Tweens::LocalMoveY(Transform& target, float end, float duration) {
    return Make<float>(&target, AxisGetter(&target, &Transform::LocalPosition, &Vector3::y),
                       AxisSetter(&target, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vector3::y), end,
                       duration);
}

Tweens::FloatTween Tweens::LocalMoveZ(Transform& target, float end, float duration) {
    return Make<float>(&target, AxisGetter(&target, &Transform::LocalPosition, &Vector3::z),
                       AxisSetter(&target, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vector3::z), end,
                       duration);
}

// Drives all three axes from one tween, so do not overlap it with ScaleX or ScaleY on the same
// target: the last writer in a frame wins.
Tweens::Vector3Tween Tweens::Scale(Transform& target, const Vector3& end, float duration) {
    Transform* t = &target;
    return Make<Vector3>(&target, [t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end,
                         duration);
}

// The same end goes to each axis, while each axis starts from its own value: (1, 2, 4) with end 2
// goes to (2, 2, 2), so uneven proportions are evened out, not multiplied.
Tweens::Vector3Tween Tweens::Scale(Transform& target, float end, float duration) {
    return Scale(target, Vector3{end, end, end}, duration);
}

// Leaves y and z alone, so a flat element can be stretched without touching its depth scale.
Tweens::FloatTween Tweens::ScaleX(Transform& target, float end, float duration) {
    return Make<float>(&target, AxisGetter(&target, &Transform::LocalScale, &Vector3::x),
                       AxisSetter(&target, &Transform::LocalScale, &Transform::SetLocalScale, &Vector3::x), end,
                       duration);
}

Tweens::FloatTween Tweens::ScaleY(Transform& target, float end, float duration) {
    return Make<float>(&target, AxisGetter(&target, &Transform::LocalScale, &Vector3::y),
                       AxisSetter(&target, &Transform::LocalScale, &Transform::SetLocalScale, &Vector3::y), end,
                       duration);
}

Tweens::Vector3Tween Tweens::Rotate(Transform& target, const Vector3& endEuler, float duration, RotateMode mode) {
    Transform* t = &target;
    // Make builds only plain ValueTweens, so the RotationTween is created directly to carry mode.
    auto tween = std::make_shared<RotationTween>([t] { return t->EulerAngles(); },
                                                 [t](Vector3 v) { t->SetEulerAngles(v); }, endEuler, duration, mode);
    // Naming the base type converts the handle to the Vector3Tween that callers expect; the object
    // itself remains a RotationTween.
    return Register<ValueTween<Vector3>>(tween, &target);
}

// Same construction as Rotate, on the local angles.
Tweens::Vector3Tween Tweens::LocalRotate(Transform& target, const Vector3& endEuler, float duration, RotateMode mode) {
    Transform* t = &target;
    auto tween = std::make_shared<RotationTween>(
        [t] { return t->LocalEulerAngles(); }, [t](Vector3 v) { t->SetLocalEulerAngles(v); }, endEuler, duration, mode);
    return Register<ValueTween<Vector3>>(tween, &target);
}

// Common end of all punches and shakes. The offsets hold only the inner points of the path, as the
// VibrationTween constructor adds the zero at both ends.
Tweens::Vibration Tweens::Vibrate(Transform& target, std::function<Vector3()> getter,
                                  std::function<void(Vector3)> setter, std::vector<Vector3> offsets, float duration,
                                  bool snapping) {
    auto tween =
        std::make_shared<VibrationTween>(std::move(getter), std::move(setter), std::move(offsets), duration, snapping);
    return Register(tween, &target);
}

// duration is used twice: PunchOffsets derives the number of swings from it, and the tween plays
// them over it. With duration 1 and vibrato 10 there are 9 offsets, 11 points with the two zeros,
// thus 10 segments.
Tweens::Vibration Tweens::PunchPosition(Transform& target, const Vector3& punch, float duration, int vibrato,
                                        float elasticity, bool snapping) {
    Transform* t = &target;
    return Vibrate(target, [t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); },
                   VibrationTween::PunchOffsets(punch, duration, vibrato, elasticity), duration, snapping);
}

// Snapping is off because rounding whole offsets would erase small ones: a swing of 0.4 would
// become 0.
Tweens::Vibration Tweens::PunchScale(Transform& target, const Vector3& punch, float duration, int vibrato,
                                     float elasticity) {
    Transform* t = &target;
    return Vibrate(target, [t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); },
                   VibrationTween::PunchOffsets(punch, duration, vibrato, elasticity), duration, false);
}

// The offsets are added to the local Euler angles component by component, so punch is in the units
// of those angles.
Tweens::Vibration Tweens::PunchRotation(Transform& target, const Vector3& punch, float duration, int vibrato,
                                        float elasticity) {
    Transform* t = &target;
    return Vibrate(target, [t] { return t->LocalEulerAngles(); }, [t](Vector3 v) { t->SetLocalEulerAngles(v); },
                   VibrationTween::PunchOffsets(punch, duration, vibrato, elasticity), duration, false);
}

// The random path is drawn once, during this call. Replaying the same tween repeats the same
// jolts; a new call gives new ones.
Tweens::Vibration Tweens::ShakePosition(Transform& target, float duration, float strength, int vibrato,
                                        float randomness, bool snapping, bool fadeOut) {
    Transform* t = &target;
    const Vector3 size{strength, strength, strength};
    return Vibrate(target, [t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); },
                   VibrationTween::ShakeOffsets(size, duration, vibrato, randomness, fadeOut), duration, snapping);
}

// Strength is added to the scale, not multiplied: at scale 1 a strength of 1 can take x anywhere
// from 0 to 2.
Tweens::Vibration Tweens::ShakeScale(Transform& target, float duration, float strength, int vibrato, float randomness,
                                     bool fadeOut) {
    Transform* t = &target;
    const Vector3 size{strength, strength, strength};
    return Vibrate(target, [t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); },
                   VibrationTween::ShakeOffsets(size, duration, vibrato, randomness, fadeOut), duration, false);
}

// Here strength is an angle, which is why its default in the header is far larger than for
// position and scale.
Tweens::Vibration Tweens::ShakeRotation(Transform& target, float duration, float strength, int vibrato,
                                        float randomness, bool fadeOut) {
    Transform* t = &target;
    const Vector3 size{strength, strength, strength};
    return Vibrate(target, [t] { return t->LocalEulerAngles(); }, [t](Vector3 v) { t->SetLocalEulerAngles(v); },
                   VibrationTween::ShakeOffsets(size, duration, vibrato, randomness, fadeOut), duration, false);
}

// Registered while still empty; the caller appends the steps through the returned handle.
SequenceHandle Tweens::CreateSequence() { return Register(std::make_shared<Sequence>(), nullptr); }

// Binding lets Kill(target) and IsTweening(target) reach the sequence as a whole.
SequenceHandle Tweens::CreateSequence(const Object& target) {
    return Register(std::make_shared<Sequence>(), &target);
}

// Checks for an engine first, so cleanup code can call this after the engine is gone and simply
// gets 0.
int Tweens::Kill(const Object& target, bool complete) {
    return Engine::HasCurrent() ? TweenManager::Current().Kill(target, complete) : 0;
}

int Tweens::KillById(const std::string& id, bool complete) {
    return Engine::HasCurrent() ? TweenManager::Current().KillById(id, complete) : 0;
}

int Tweens::Complete(const Object& target) {
    return Engine::HasCurrent() ? TweenManager::Current().Complete(target) : 0;
}

void Tweens::KillAll(bool complete) {
    if (Engine::HasCurrent()) TweenManager::Current().KillAll(complete);
}

// The short circuit keeps Current() from being called without an engine; the answer is then false.
bool Tweens::IsTweening(const Object& target) {
    return Engine::HasCurrent() && TweenManager::Current().IsTweening(target);
}

}  // namespace engine
