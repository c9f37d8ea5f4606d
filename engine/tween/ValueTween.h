#pragma once

#include <functional>
#include <utility>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenValues.h"

namespace engine {

// Tweens any value reached through a getter and a setter from its value at the start to an end value.
template <typename T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter getter, Setter setter, T end, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(std::move(end)) {}

    // Starts from this value instead of the getter's.
    ValueTween& From(T start) {
        start_ = std::move(start);
        hasFrom_ = true;
        return *this;
    }
    const T& StartValue() const { return start_; }
    const T& EndValue() const { return to_; }

protected:
    void Startup() override {
        if (!hasFrom_ && getter_) start_ = getter_();
        to_ = IsRelative() ? TweenValues::Add(start_, end_) : end_;
    }
    void Render(float cycleTime, bool /*reversed*/) override {
        if (setter_) setter_(TweenValues::Lerp(start_, to_, EasedShare(cycleTime)));
    }

    T start_{};
    T to_{};

private:
    Getter getter_;
    Setter setter_;
    T end_;
    bool hasFrom_ = false;
};

}  // namespace engine
