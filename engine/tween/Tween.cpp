#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/Easing.h"

namespace engine {

Tween::Tween(float duration) : duration_(std::max(0.0f, duration)) {}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (!started_) delay_ = delayLeft_ = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetUpdate(bool independentOfTimeScale) {
    independent_ = independentOfTimeScale;
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    timeScale_ = std::max(0.0f, scale);
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    target_ = &target;
    targetToken_ = target.Token();
    hasTarget_ = true;
    return *this;
}

Tween& Tween::SetOwner(const Object& owner) {
    ownerToken_ = owner.Token();
    hasOwner_ = true;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    id_ = std::move(id);
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (!started_) relative_ = relative;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    onStart_ = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(Callback callback) {
    onStepComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(Callback callback) {
    onKill_ = std::move(callback);
    return *this;
}

bool Tween::TargetGone() const {
    if (!hasTarget_) return false;
    const auto token = targetToken_.lock();
    return !token || !token->alive;
}

bool Tween::Dropped() const {
    if (TargetGone()) return true;
    if (!hasOwner_) return false;
    const auto token = ownerToken_.lock();
    return !token || !token->alive;
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops || loops_ == 1) return duration_;
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return duration_ * static_cast<float>(loops_);
}

float Tween::Elapsed(bool includeLoops) const {
    if (includeLoops) return static_cast<float>(position_);
    return static_cast<float>(position_ - CycleOf(position_) * static_cast<double>(duration_));
}

int Tween::CompletedLoops() const {
    if (duration_ <= 0.0f) return complete_ ? 1 : 0;
    const int cycles = static_cast<int>(std::floor(position_ / duration_));
    return loops_ < 0 ? cycles : std::min(cycles, loops_);
}

int Tween::CycleOf(double position) const {
    if (duration_ <= 0.0f) return 0;
    return static_cast<int>(std::floor(position / duration_));
}

void Tween::Advance(float deltaTime) {
    if (killed_) return;
    // Dropped even while paused, so the manager lets go of it.
    if (Dropped()) {
        killed_ = true;
        return;
    }
    if (paused_ || complete_) return;
    float dt = deltaTime * timeScale_;
    if (!started_ && delayLeft_ > 0.0f) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0.0f) return;
        dt = -delayLeft_;
        delayLeft_ = 0.0f;
    }
    MoveTo(position_ + dt);
}

void Tween::SeekFromPlacement(double time) {
    if (killed_ || Dropped()) return;
    double position = time - delay_;
    if (position < 0.0) {
        if (!started_) return;
        position = 0.0;
    }
    MoveTo(position);
}

double Tween::PlacementLength() const {
    const int cycles = loops_ < 0 ? 1 : loops_;
    return delay_ + static_cast<double>(duration_) * cycles;
}

void Tween::MoveTo(double position) {
    if (!started_) {
        started_ = true;
        Startup();
        Fire(onStart_);
        if (killed_) return;
    }
    // An endless tween inside a sequence plays one cycle; a tween without length ends at once.
    const bool endless = loops_ < 0 && !inSequence_ && duration_ > 0.0f;
    const int cycles = loops_ < 0 || duration_ <= 0.0f ? 1 : loops_;
    const double total = static_cast<double>(duration_) * cycles;
    position = std::max(0.0, position);
    if (!endless && position >= total) {
        position_ = total;
        RenderCycle(cycles - 1, duration_);
        Fire(onUpdate_);
        if (!complete_) {
            complete_ = true;
            Fire(onStepComplete_);
            FinishCompletion();
        }
        return;
    }
    complete_ = false;
    const int before = CycleOf(position_);
    const int after = CycleOf(position);
    position_ = position;
    if (after > before) {
        RenderCycle(before, duration_);
        for (int i = before; i < after && !killed_; ++i) Fire(onStepComplete_);
        if (killed_) return;
    }
    RenderCycle(after, static_cast<float>(position - after * static_cast<double>(duration_)));
    Fire(onUpdate_);
}

void Tween::RenderCycle(int cycle, float cycleTime) {
    const bool back = loopType_ == LoopType::Yoyo && cycle % 2 == 1;
    Render(back ? duration_ - cycleTime : cycleTime, back);
}

float Tween::EasedShare(float cycleTime) const {
    if (duration_ <= 0.0f) return 1.0f;
    return Easing::Evaluate(ease_, cycleTime / duration_);
}

void Tween::FinishCompletion() {
    Fire(onComplete_);
    if (autoKill_ && !inSequence_ && !killed_) {
        killed_ = true;
        Fire(onKill_);
    }
}

void Tween::Complete() {
    if (killed_ || complete_) return;
    if (Dropped()) {
        killed_ = true;
        return;
    }
    if (!started_) {
        started_ = true;
        delayLeft_ = 0.0f;
        Startup();
        Fire(onStart_);
        if (killed_) return;
    }
    if (loops_ >= 0 || duration_ <= 0.0f) {
        MoveTo(std::numeric_limits<double>::infinity());
        return;
    }
    const int cycle = CycleOf(position_);
    position_ = static_cast<double>(cycle + 1) * duration_;
    RenderCycle(cycle, duration_);
    Fire(onUpdate_);
    complete_ = true;
    Fire(onStepComplete_);
    FinishCompletion();
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete) Complete();
    if (killed_) return;
    killed_ = true;
    Fire(onKill_);
}

void Tween::Fire(const Callback& callback) const {
    if (callback && !Dropped()) callback();
}

}  // namespace engine
