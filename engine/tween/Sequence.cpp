#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

bool Sequence::Adopt(const TweenHandle& tween) {
    if (!tween || tween.get() == this) return false;
    if (HasStarted()) {
        Log::Error("Tween sequence: a tween cannot be added once the sequence has started");
        return false;
    }
    if (tween->HasStarted() || tween->InSequence() || !tween->IsActive()) {
        Log::Error("Tween sequence: the tween is already running or in a sequence");
        return false;
    }
    if (tween->Loops() < 0) Log::Warning("Tween sequence: an endless tween plays one cycle in a sequence");
    tween->inSequence_ = true;
    return true;
}

void Sequence::Extend(double end) {
    length_ = std::max(length_, end);
    duration_ = static_cast<float>(length_);
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    if (!Adopt(tween)) return *this;
    const double at = length_;
    children_.push_back({at, tween});
    lastJoinAt_ = at;
    Extend(at + tween->PlacementLength());
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    if (!Adopt(tween)) return *this;
    children_.push_back({lastJoinAt_, tween});
    Extend(lastJoinAt_ + tween->PlacementLength());
    return *this;
}

Sequence& Sequence::Insert(float atTime, const TweenHandle& tween) {
    if (!Adopt(tween)) return *this;
    const double at = std::max(0.0f, atTime);
    children_.push_back({at, tween});
    lastJoinAt_ = at;
    Extend(at + tween->PlacementLength());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!HasStarted()) Extend(length_ + std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    return InsertCallback(static_cast<float>(length_), std::move(callback));
}

Sequence& Sequence::InsertCallback(float atTime, Callback callback) {
    if (HasStarted()) {
        Log::Error("Tween sequence: a callback cannot be added once the sequence has started");
        return *this;
    }
    const double at = std::max(0.0f, atTime);
    callbacks_.push_back({at, std::move(callback)});
    Extend(at);
    return *this;
}

void Sequence::Render(float cycleTime, bool reversed) {
    const double time = cycleTime;
    if (!reversed) {
        // A restarted cycle begins again from 0, so callbacks at 0 run again.
        const bool restarted = time < lastTime_;
        if (restarted || lastTime_ < 0.0) {
            Seek(time);
            FireBetween(0.0, time, true);
        } else {
            Seek(time);
            FireBetween(lastTime_, time, false);
        }
    } else {
        Seek(time);
    }
    // Back at the start of a yoyo, the next forward run counts from before 0 again.
    lastTime_ = reversed && time <= 0.0 ? -1.0 : time;
}

void Sequence::Seek(double time) {
    // Running back, the earlier tweens are shown last so they hold the earlier values.
    if (time < lastTime_) {
        for (auto it = children_.rbegin(); it != children_.rend(); ++it) it->tween->SeekFromPlacement(time - it->at);
    } else {
        for (auto& child : children_) child.tween->SeekFromPlacement(time - child.at);
    }
}

void Sequence::FireBetween(double from, double to, bool includeFrom) {
    const auto snapshot = callbacks_;
    for (const auto& timed : snapshot) {
        const bool after = includeFrom ? timed.at >= from : timed.at > from;
        if (after && timed.at <= to && timed.callback && IsActive() && !Dropped()) timed.callback();
    }
}

}  // namespace engine
