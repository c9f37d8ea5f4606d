#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class Sequence;

// One running animation of values over time. Made by the Tweens front and updated each frame by the
// current engine's TweenManager (or by the Sequence it was put in). A tween bound to a target object
// does nothing once that object is gone. Setters return the tween so calls can be chained.
class Tween {
public:
    using Callback = std::function<void()>;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops: the number of cycles, -1 for endless.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Independent of the time scale: runs on unscaled time (also while the time scale is 0).
    Tween& SetUpdate(bool independentOfTimeScale);
    Tween& SetTimeScale(float scale);
    Tween& SetTarget(const Object& target);
    // The component (or object) that started the tween: once it is destroyed (or its scene unloads)
    // the tween ends without running any more of its callbacks, so they need not check it.
    Tween& SetOwner(const Object& owner);
    Tween& SetId(std::string id);
    // The end value counts from the start value.
    Tween& SetRelative(bool relative = true);
    Tween& SetAutoKill(bool autoKill);
    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnStepComplete(Callback callback);
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);

    // Ends the tween where it is, or at its end with complete (running its completion).
    void Kill(bool complete = false);
    // Jumps to the end (of the current cycle for endless loops) and completes.
    void Complete();
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }
    void TogglePause() { paused_ = !paused_; }

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && !paused_ && !complete_; }
    bool IsComplete() const { return complete_; }
    bool HasStarted() const { return started_; }
    // One cycle, or all cycles (infinite for endless loops).
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    int Loops() const { return loops_; }
    int CompletedLoops() const;
    float Delay() const { return delay_; }
    Ease GetEase() const { return ease_; }
    bool IsIndependentUpdate() const { return independent_; }
    bool IsRelative() const { return relative_; }
    const std::string& Id() const { return id_; }
    const Object* Target() const { return target_; }
    // Bound to a target that has been destroyed.
    bool TargetGone() const;
    // Its target or its owner is gone: it does nothing more.
    bool Dropped() const;

    // Driven by the manager: advances by one frame's time.
    void Advance(float deltaTime);
    // Driven by a sequence: puts the tween at this time since its place in the sequence (delay included).
    void SeekFromPlacement(double time);
    // Start delay plus all cycles.
    double PlacementLength() const;
    bool InSequence() const { return inSequence_; }

protected:
    explicit Tween(float duration);
    // Reads the start values when the tween starts (after its delay).
    virtual void Startup() {}
    // Shows the tween at this time of one cycle; reversed while a yoyo runs back.
    virtual void Render(float cycleTime, bool reversed) = 0;
    // The eased share of the cycle at this cycle time.
    float EasedShare(float cycleTime) const;
    double Position() const { return position_; }

private:
    friend class Sequence;
    void MoveTo(double position);
    void RenderCycle(int cycle, float cycleTime);
    void FinishCompletion();
    void Fire(const Callback& callback) const;
    int CycleOf(double position) const;

    float duration_;
    float delay_ = 0.0f;
    float delayLeft_ = 0.0f;
    float timeScale_ = 1.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::Unset;
    bool independent_ = false;
    bool relative_ = false;
    bool autoKill_ = true;
    bool paused_ = false;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool inSequence_ = false;
    double position_ = 0.0;
    const Object* target_ = nullptr;
    std::weak_ptr<LifeToken> targetToken_;
    bool hasTarget_ = false;
    std::weak_ptr<LifeToken> ownerToken_;
    bool hasOwner_ = false;
    std::string id_;
    Callback onStart_;
    Callback onUpdate_;
    Callback onStepComplete_;
    Callback onComplete_;
    Callback onKill_;
};

using TweenHandle = std::shared_ptr<Tween>;

}  // namespace engine
