/*
 * Drives a value from start to end over game time, one step per frame. MoveLocalY and FadeOut only
 * wrap their target in an apply function; Run does the waiting, easing and ending.
 */
#include "foundation/core/EffectTween.h"

#include <algorithm>

#include "engine/core/Time.h"

// The functions are taken by value so that the coroutine owns them across its waits.
engine::Routine EffectTween::Run(float delay, float duration, std::function<void(float)> apply,
                                 std::function<void()> done) {
    if (delay > 0.0f) co_await engine::WaitSeconds{delay};
    const double start = engine::Time::GameTimeExact();
    for (;;) {
        const double elapsed = engine::Time::GameTimeExact() - start;
        // A duration of 0 or less jumps to the end without dividing; the cap at 1 makes the last
        // step land on the end value.
        const float t = duration <= 0.0f ? 1.0f : std::min(1.0f, static_cast<float>(elapsed / duration));
        apply(Ease(t));
        if (t >= 1.0f) break;
        co_await engine::NextFrame{};
    }
    if (done) done();
}

// Halfway through the time, 0.5 * 1.5 = 0.75 of the change is done.
float EffectTween::Ease(float t) { return t * (2.0f - t); }

engine::Routine EffectTween::MoveLocalY(engine::Transform& transform, float toY, float duration,
                                        std::function<void()> done) {
    engine::Transform* moved = &transform;
    const float fromY = transform.LocalPosition().y;
    auto apply = [moved, fromY, toY](float t) {
        engine::Vector3 position = moved->LocalPosition();
        position.y = Lerp(fromY, toY, t);
        moved->SetLocalPosition(position);
    };
    return Run(0.0f, duration, std::move(apply), std::move(done));
}

engine::Routine EffectTween::FadeOut(float delay, float duration, float from, std::function<void(float)> setAlpha) {
    auto apply = [from, setAlpha = std::move(setAlpha)](float t) { setAlpha(Lerp(from, 0.0f, t)); };
    return Run(delay, duration, std::move(apply));
}
