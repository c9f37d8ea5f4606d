#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float OutElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) return t;
    return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
}

// The in-out form of an in-curve: the first half eased in, the second mirrored.
template <typename In>
float InOut(float t, In in) {
    return t < 0.5f ? in(t * 2.0f) * 0.5f : 1.0f - in((1.0f - t) * 2.0f) * 0.5f;
}

float Power(float t, int power) { return std::pow(t, static_cast<float>(power)); }

float InExpo(float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f); }
float InCirc(float t) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t)); }
float InBack(float t) { return t * t * ((kBack + 1.0f) * t - kBack); }
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }
float InElastic(float t) { return 1.0f - OutElastic(1.0f - t); }

float InOutBack(float t) {
    const auto in = [](float x) { return x * x * ((kBackInOut + 1.0f) * x - kBackInOut); };
    return InOut(t, in);
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (t == 1.0f) return 1.0f;
    const auto out = [t](auto in) { return 1.0f - in(1.0f - t); };
    const auto power = [](int p) { return [p](float x) { return Power(x, p); }; };
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine: return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) * 0.5f;
        case Ease::InQuad: return Power(t, 2);
        case Ease::Unset:
        case Ease::OutQuad: return out(power(2));
        case Ease::InOutQuad: return InOut(t, power(2));
        case Ease::InCubic: return Power(t, 3);
        case Ease::OutCubic: return out(power(3));
        case Ease::InOutCubic: return InOut(t, power(3));
        case Ease::InQuart: return Power(t, 4);
        case Ease::OutQuart: return out(power(4));
        case Ease::InOutQuart: return InOut(t, power(4));
        case Ease::InQuint: return Power(t, 5);
        case Ease::OutQuint: return out(power(5));
        case Ease::InOutQuint: return InOut(t, power(5));
        case Ease::InExpo: return InExpo(t);
        case Ease::OutExpo: return out(InExpo);
        case Ease::InOutExpo: return InOut(t, InExpo);
        case Ease::InCirc: return InCirc(t);
        case Ease::OutCirc: return out(InCirc);
        case Ease::InOutCirc: return InOut(t, InCirc);
        case Ease::InElastic: return InElastic(t);
        case Ease::OutElastic: return OutElastic(t);
        case Ease::InOutElastic: return InOut(t, InElastic);
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return out(InBack);
        case Ease::InOutBack: return InOutBack(t);
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(t, InBounce);
    }
    return t;
}

}  // namespace engine
