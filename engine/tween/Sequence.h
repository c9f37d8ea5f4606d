#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Tweens and callbacks placed on one timeline and played as one tween. A tween put in a sequence is
// driven by it alone; its start values are read when the timeline first reaches it.
class Sequence : public Tween {
public:
    Sequence() : Tween(0.0f) {}

    Sequence& Append(const TweenHandle& tween);
    // Starts with the last appended or joined tween.
    Sequence& Join(const TweenHandle& tween);
    Sequence& Insert(float atTime, const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float atTime, Callback callback);

    float Length() const { return length_; }
    std::size_t ChildCount() const { return children_.size(); }

protected:
    void Render(float cycleTime, bool reversed) override;

private:
    struct Child {
        double at;
        TweenHandle tween;
    };
    struct TimedCallback {
        double at;
        Callback callback;
    };
    bool Adopt(const TweenHandle& tween);
    void Extend(double end);
    void Seek(double time);
    void FireBetween(double from, double to, bool includeFrom);

    std::vector<Child> children_;
    std::vector<TimedCallback> callbacks_;
    double length_ = 0.0;
    double lastJoinAt_ = 0.0;
    double lastTime_ = -1.0;
};

using SequenceHandle = std::shared_ptr<Sequence>;

}  // namespace engine
