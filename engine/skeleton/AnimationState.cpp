/*
 * Plays animations on numbered tracks and reports starts, timed events, completions and ends to
 * handlers. Update advances a track's current entry, then lets queued entries take over once its
 * track time reaches their delay. Handlers run in the middle of this work and may replace or clear
 * tracks, so the state is changed before they are called and the track is looked up again
 * afterwards. Shared pointers keep an entry alive while its handlers run. A completed entry stays
 * current until it is replaced or its track is cleared.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SafeCall.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// More cycles than this in one frame are not replayed event by event.
constexpr int kMaxCyclesPerUpdate = 1000;

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data)
    : data_(data ? std::move(data) : std::make_shared<const SkeletonData>()) {}

const AnimationData* AnimationState::Find(const std::string& animationName) const {
    const AnimationData* animation = data_->FindAnimation(animationName);
    if (!animation) Log::Error("Animation not found: " + animationName);
    return animation;
}

// An unknown name leaves the track as it was. Time does not move here, so events at 0 wait for the
// next Update.
AnimationState::Entry AnimationState::SetAnimation(int trackIndex, const std::string& animationName, bool loop) {
    const AnimationData* animation = Find(animationName);
    if (!animation) return nullptr;
    auto entry = std::make_shared<TrackEntry>(*animation, trackIndex, loop);
    Track& track = tracks_[trackIndex];
    track.queue.clear();
    const Entry old = track.current;
    // The new entry goes in before the old one's end fires, so a handler that asks GetCurrent sees
    // the new one. If that handler replaces it, its start is not fired.
    MakeCurrent(track, entry);
    if (old) FireEnd(*old);
    if (StillCurrent(trackIndex, entry)) FireStart(*entry);
    return entry;
}

AnimationState::Entry AnimationState::AddAnimation(int trackIndex, const std::string& animationName, bool loop,
                                                   float delay) {
    const AnimationData* animation = Find(animationName);
    if (!animation) return nullptr;
    auto entry = std::make_shared<TrackEntry>(*animation, trackIndex, loop);
    Track& track = tracks_[trackIndex];
    const Entry last = track.queue.empty() ? track.current : track.queue.back();
    if (!last) {
        // On an empty track the entry becomes current and fires its start at once; the delay only
        // holds back its time.
        entry->wait_ = std::max(0.0f, delay);
        MakeCurrent(track, entry);
        FireStart(*entry);
        return entry;
    }
    // Zero or less counts from the end of the previous entry's play. If that loops with duration 2
    // and is at track time 5, its cycle ends at 2 * (1 + 2) = 6, so a delay of -0.5 becomes 5.5.
    if (delay <= 0.0f) {
        const float duration = last->AnimationDuration();
        if (duration <= 0.0f) delay += last->trackTime_;
        else if (last->loop_) delay += duration * (1.0f + std::floor(last->trackTime_ / duration));
        else delay += std::max(duration, last->trackTime_);
    }
    entry->delay_ = std::max(0.0f, delay);
    track.queue.push_back(entry);
    return entry;
}

void AnimationState::ClearTrack(int trackIndex) {
    const auto it = tracks_.find(trackIndex);
    if (it == tracks_.end()) return;
    const Entry old = it->second.current;
    // Erased before the end fires, so an animation that a handler starts on this track is kept.
    // Queued entries go without any event.
    tracks_.erase(it);
    if (old) {
        old->current_ = false;
        FireEnd(*old);
    }
}

void AnimationState::ClearTracks() {
    std::vector<int> indices;
    for (const auto& [index, track] : tracks_) indices.push_back(index);
    for (int index : indices) ClearTrack(index);
}

AnimationState::Entry AnimationState::GetCurrent(int trackIndex) const {
    const auto it = tracks_.find(trackIndex);
    return it == tracks_.end() ? nullptr : it->second.current;
}

std::size_t AnimationState::QueuedCount(int trackIndex) const {
    const auto it = tracks_.find(trackIndex);
    return it == tracks_.end() ? 0 : it->second.queue.size();
}

void AnimationState::Update(float deltaTime) {
    // The indices are copied because handlers may add or remove tracks during the loop;
    // UpdateTrack skips those that are gone.
    std::vector<int> indices;
    for (const auto& [index, track] : tracks_) indices.push_back(index);
    for (int index : indices) UpdateTrack(index, std::max(0.0f, deltaTime));
}

void AnimationState::MakeCurrent(Track& track, const Entry& entry) {
    if (track.current) track.current->current_ = false;
    track.current = entry;
    entry->current_ = true;
}

bool AnimationState::StillCurrent(int trackIndex, const Entry& entry) const {
    const auto it = tracks_.find(trackIndex);
    return it != tracks_.end() && it->second.current == entry;
}

void AnimationState::UpdateTrack(int trackIndex, float deltaTime) {
    const auto found = tracks_.find(trackIndex);
    if (found == tracks_.end() || !found->second.current) return;
    Entry entry = found->second.current;
    float delta = deltaTime * timeScale_ * entry->timeScale_;
    if (entry->wait_ > 0.0f) {
        entry->wait_ -= delta;
        if (entry->wait_ > 0.0f) return;
        // A wait of 0.3 and a delta of 0.5 leave 0.2 to play in this same frame.
        delta = -entry->wait_;
        entry->wait_ = 0.0f;
    }
    if (!Advance(trackIndex, entry, delta)) return;
    // Queued entries whose time has come take over, each playing on with the time left over.
    while (true) {
        const auto it = tracks_.find(trackIndex);
        if (it == tracks_.end() || it->second.current != entry || it->second.queue.empty()) return;
        const Entry next = it->second.queue.front();
        // The delay is measured on the current entry's time, which has already advanced: at 2.3
        // with a delay of 2.0, the next entry starts 0.3 in.
        if (entry->trackTime_ < next->delay_) return;
        const float overflow = entry->trackTime_ - next->delay_;
        it->second.queue.pop_front();
        MakeCurrent(it->second, next);
        FireEnd(*entry);
        if (!StillCurrent(trackIndex, next)) return;
        FireStart(*next);
        entry = next;
        if (!Advance(trackIndex, entry, overflow)) return;
    }
}

// Fires what lies after from and up to to, and returns false once a handler has replaced the
// entry, so that UpdateTrack stops. Looping with duration 1 from 0.8 to 2.1 visits cycles 0 to 2:
// an event at 0.5 fires once, at 1.5, and completion twice, at 1 and 2.
bool AnimationState::Advance(int trackIndex, const Entry& entry, float delta) {
    const float duration = entry->AnimationDuration();
    const float from = entry->trackTime_;
    const float to = from + delta;
    const bool first = !entry->advanced_;
    entry->advanced_ = true;
    entry->trackTime_ = to;
    const auto& events = entry->Animation().events;
    // The start counts only on the first advance, so an event at 0 fires and one on a frame
    // boundary does not fire twice.
    const auto passes = [&](double at, bool fromInclusive) { return (fromInclusive ? at >= from : at > from) && at <= to; };

    const int lastCycle = entry->loop_ && duration > 0.0f ? static_cast<int>(std::floor(to / duration)) : 0;
    const int firstCycle = entry->loop_ && duration > 0.0f ? static_cast<int>(std::floor(from / duration)) : 0;
    for (int cycle = firstCycle; cycle <= lastCycle && cycle - firstCycle < kMaxCyclesPerUpdate; ++cycle) {
        const double base = static_cast<double>(cycle) * duration;
        for (const auto& event : events) {
            if (!passes(base + event.time, first && cycle == firstCycle)) continue;
            FireEvent(*entry, event);
            if (!StillCurrent(trackIndex, entry)) return false;
        }
        const double end = base + duration;
        // Without a length there is no end to cross, so completion fires on the first advance
        // alone.
        const bool completes = duration <= 0.0f ? first : (end > from && end <= to);
        if (completes) {
            FireComplete(*entry);
            if (!StillCurrent(trackIndex, entry)) return false;
        }
    }
    return true;
}

// The entry's handlers run before the state's own, each group in its own SafeCall, so a throw in
// the first does not keep the second from running.
void AnimationState::FireStart(TrackEntry& entry) {
    SafeCall("animation start", [&] { entry.OnStart.Invoke(entry); });
    SafeCall("animation start", [&] { OnStart.Invoke(entry); });
}

void AnimationState::FireComplete(TrackEntry& entry) {
    SafeCall("animation complete", [&] { entry.OnComplete.Invoke(entry); });
    SafeCall("animation complete", [&] { OnComplete.Invoke(entry); });
}

void AnimationState::FireEnd(TrackEntry& entry) {
    SafeCall("animation end", [&] { entry.OnEnd.Invoke(entry); });
    SafeCall("animation end", [&] { OnEnd.Invoke(entry); });
}

void AnimationState::FireEvent(TrackEntry& entry, const EventData& event) {
    SafeCall("animation event", [&] { entry.OnEvent.Invoke(entry, event); });
    SafeCall("animation event", [&] { OnEvent.Invoke(entry, event); });
}

}  // namespace engine
