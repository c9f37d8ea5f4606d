#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"

namespace engine {

// Runs the tweens of one engine after the routines of each frame, in creation order; tweens made while
// it runs start on the next frame. One per engine, made on first use (see EngineService).
class TweenManager {
public:
    static constexpr FramePhase kPhase = FramePhase::AfterRoutines;

    explicit TweenManager(Engine& engine) : engine_(&engine) {}

    // The current engine's manager.
    static TweenManager& Current();
    // Kills every tween of the current engine's manager and drops it (for tests).
    static void Reset();

    void Add(const TweenHandle& tween);
    void OnFrame();

    // Tweens bound to the target (or with the id): killed, optionally completed first. Returns how many.
    int Kill(const Object& target, bool complete = false);
    int KillById(const std::string& id, bool complete = false);
    int Complete(const Object& target);
    void KillAll(bool complete = false);
    bool IsTweening(const Object& target) const;
    std::vector<TweenHandle> TweensOf(const Object& target) const;
    std::size_t ActiveCount() const;

private:
    int KillWhere(const std::function<bool(const Tween&)>& match, bool complete);
    void DropFinished();

    Engine* engine_;
    std::vector<TweenHandle> tweens_;
};

}  // namespace engine
