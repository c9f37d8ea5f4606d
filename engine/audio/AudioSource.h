#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRecord.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

// Plays a clip (looping or once) and one-shots on top of it. Playback runs on unscaled time, as sound
// does not stop with the time scale; every play, stop and pause goes to the mixer's log.
class AudioSource : public Component {
public:
    AudioClip clip;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    // The mixer channel it is heard through; empty for the master level alone.
    std::string channel;

    float Volume() const { return volume_; }
    void SetVolume(float volume);
    // What is heard now: volume x channel gain, 0 when muted.
    float EffectiveVolume() const;

    // Plays the clip from its start (nothing without a clip); replaces what the source played.
    void Play();
    void PlayDelayed(float seconds);
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);
    // A one-shot at a world position, on no source.
    static void PlayClipAtPoint(const AudioClip& oneShot, const Vector3& position, float volume = 1.0f);

    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return paused_; }
    bool IsWaiting() const { return waiting_; }
    // Seconds into the clip.
    float Time() const { return time_; }
    int OneShotsPlaying() const { return static_cast<int>(oneShotEnds_.size()); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Record(AudioAction action, const std::string& clipName, float volume) const;
    void Begin();
    double Now() const;

    float volume_ = 1.0f;
    bool playing_ = false;
    bool paused_ = false;
    bool waiting_ = false;
    double startAt_ = 0.0;
    float time_ = 0.0f;
    std::vector<double> oneShotEnds_;
};

}  // namespace engine
