#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/skeleton/AnimationData.h"
#include "engine/skeleton/EventData.h"

namespace engine {

// One animation played on a track of an animation state: from when it is set or queued until it is
// replaced or cleared. Its events fire before the state's own.
class TrackEntry {
public:
    TrackEntry(const AnimationData& animation, int trackIndex, bool loop)
        : animation_(&animation), trackIndex_(trackIndex), loop_(loop) {}

    const AnimationData& Animation() const { return *animation_; }
    const std::string& AnimationName() const { return animation_->name; }
    float AnimationDuration() const { return animation_->duration; }
    int TrackIndex() const { return trackIndex_; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    // Seconds played since it became current (loops included).
    float TrackTime() const { return trackTime_; }
    // Where in the animation it is: within the cycle when looping, held at the end otherwise.
    float AnimationTime() const;
    // A non-looping entry that has reached its end (it holds its last pose until replaced).
    bool IsComplete() const { return !loop_ && trackTime_ >= animation_->duration; }
    bool IsCurrent() const { return current_; }
    // For a queued entry: the previous entry's track time at which it starts.
    float Delay() const { return delay_; }

    engine::Event<TrackEntry&> OnStart;
    engine::Event<TrackEntry&> OnComplete;
    engine::Event<TrackEntry&> OnEnd;
    engine::Event<TrackEntry&, const EventData&> OnEvent;

private:
    friend class AnimationState;
    const AnimationData* animation_;
    int trackIndex_;
    bool loop_;
    float timeScale_ = 1.0f;
    float trackTime_ = 0.0f;
    float delay_ = 0.0f;
    float wait_ = 0.0f;  // start delay of an entry queued on an empty track
    bool current_ = false;
    bool advanced_ = false;
};

}  // namespace engine
