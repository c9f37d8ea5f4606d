/*
 * Runs a source as a state machine over the playing, paused and waiting flags. Play and
 * PlayDelayed set the state, and Update begins a waiting clip, advances its time and wraps or ends
 * it. One-shots live apart from that state as a list of end times, so pausing the clip does not
 * hold them. Records go through the mixer, which adds the time and frame.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

float AudioSource::EffectiveVolume() const {
    return mute ? 0.0f : volume_ * AudioMixer::For(GetEngine()).Gain(channel);
}

double AudioSource::Now() const { return GetEngine().GetClock().unscaledTime; }

void AudioSource::Record(AudioAction action, const std::string& clipName, float volume) const {
    AudioRecord record{action, GetGameObject().Name(), clipName, volume, loop, 0.0, 0, {}};
    AudioMixer::For(GetEngine()).Record(std::move(record));
}

void AudioSource::Play() {
    waiting_ = false;
    if (!clip.IsSet()) {
        playing_ = paused_ = false;
        return;
    }
    Begin();
}

void AudioSource::Begin() {
    playing_ = true;
    paused_ = false;
    waiting_ = false;
    time_ = 0.0f;
    Record(AudioAction::Play, clip.name, EffectiveVolume());
}

void AudioSource::PlayDelayed(float seconds) {
    // A delay of zero or less starts at once, with no wait for the next Update.
    if (seconds <= 0.0f) return Play();
    playing_ = paused_ = false;
    waiting_ = clip.IsSet();
    startAt_ = Now() + seconds;
}

void AudioSource::Stop() {
    // Read before the flags are cleared, so that stopping an idle source logs nothing, though its
    // one-shots are still dropped.
    const bool was = playing_ || waiting_;
    playing_ = paused_ = waiting_ = false;
    time_ = 0.0f;
    oneShotEnds_.clear();
    if (was) Record(AudioAction::Stop, clip.name, 0.0f);
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    Record(AudioAction::Pause, clip.name, EffectiveVolume());
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    Record(AudioAction::UnPause, clip.name, EffectiveVolume());
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    if (!oneShot.IsSet()) return;
    const float scale = std::max(0.0f, volumeScale);
    // The scale has no upper limit: an effective volume of 0.5 with a scale of 3 is recorded as
    // 1.5.
    Record(AudioAction::PlayOneShot, oneShot.name, EffectiveVolume() * scale);
    // A one-shot of unknown length ends now, so the next Update removes it.
    oneShotEnds_.push_back(Now() + (oneShot.length > 0.0f ? oneShot.length : 0.0));
}

void AudioSource::PlayClipAtPoint(const AudioClip& oneShot, const Vector3& position, float volume) {
    if (!oneShot.IsSet() || !Engine::HasCurrent()) return;
    AudioMixer& mixer = AudioMixer::Current();
    // With no source there is no channel either, so the empty name gives the master level alone.
    AudioRecord record{AudioAction::PlayAtPoint, {}, oneShot.name, std::clamp(volume, 0.0f, 1.0f) * mixer.Gain({}),
                       false, 0.0, 0, position};
    mixer.Record(std::move(record));
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    if (playing_ || waiting_) Stop();
}

void AudioSource::Update() {
    const double now = Now();
    std::erase_if(oneShotEnds_, [now](double end) { return end <= now; });
    // Begin sets playing_, so the code below already adds this frame's delta to the new clip.
    if (waiting_ && now >= startAt_) Begin();
    if (!playing_ || paused_) return;
    time_ += GetEngine().GetClock().unscaledDeltaTime;
    // A clip of length 0 never gets past this line and plays until stopped.
    if (clip.length <= 0.0f || time_ < clip.length) return;
    // Subtracting keeps the overshoot, and a long frame may pass the end more than once: with
    // length 2, a time of 4.5 becomes 2.5, then 0.5.
    if (loop) {
        while (time_ >= clip.length) time_ -= clip.length;
    } else {
        // Running out ends playback without a Stop record.
        playing_ = false;
        time_ = 0.0f;
    }
}

}  // namespace engine
