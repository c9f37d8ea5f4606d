#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TrackEntry.h"

namespace engine {

// Plays animations on numbered tracks. Setting an animation replaces what the track plays; queueing
// puts one behind the last (delay 0 or less: when that one ends, or after the cycle it is in when
// looping; a positive delay counts from the last one's start). Start, complete, end and named-event
// callbacks run during Update on the frame they happen (the start of a set animation at once).
class AnimationState {
public:
    using Entry = std::shared_ptr<TrackEntry>;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    // None, with a logged error, when the data has no such animation.
    Entry SetAnimation(int trackIndex, const std::string& animationName, bool loop);
    Entry AddAnimation(int trackIndex, const std::string& animationName, bool loop, float delay);
    void ClearTrack(int trackIndex);
    void ClearTracks();
    Entry GetCurrent(int trackIndex) const;
    // The entries waiting behind the current one.
    std::size_t QueuedCount(int trackIndex) const;

    void Update(float deltaTime);

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    const SkeletonData& Data() const { return *data_; }

    engine::Event<TrackEntry&> OnStart;
    engine::Event<TrackEntry&> OnComplete;
    engine::Event<TrackEntry&> OnEnd;
    engine::Event<TrackEntry&, const EventData&> OnEvent;

private:
    struct Track {
        Entry current;
        std::deque<Entry> queue;
    };
    const AnimationData* Find(const std::string& animationName) const;
    void MakeCurrent(Track& track, const Entry& entry);
    void EndCurrent(Track& track);
    void UpdateTrack(int trackIndex, float deltaTime);
    // Advances the entry and fires what it passes; false when a callback replaced it.
    bool Advance(int trackIndex, const Entry& entry, float delta);
    bool StillCurrent(int trackIndex, const Entry& entry) const;
    void FireStart(TrackEntry& entry);
    void FireComplete(TrackEntry& entry);
    void FireEnd(TrackEntry& entry);
    void FireEvent(TrackEntry& entry, const EventData& event);

    std::shared_ptr<const SkeletonData> data_;
    std::map<int, Track> tracks_;
    float timeScale_ = 1.0f;
};

}  // namespace engine
