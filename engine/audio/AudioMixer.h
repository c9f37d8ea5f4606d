#pragma once

#include <map>
#include <string>

#include "engine/audio/AudioLog.h"
#include "engine/core/Engine.h"

namespace engine {

// The engine's sound output: channel levels ("Master", "Music", "Ambient", "fx") and the log of what
// played. A source routed to a channel is heard at its volume x the channel's level x the master level.
// One per engine, made on first use.
class AudioMixer {
public:
    static constexpr FramePhase kPhase = FramePhase::AfterLateUpdate;
    static constexpr const char* kMaster = "Master";
    static constexpr const char* kMusic = "Music";
    static constexpr const char* kAmbient = "Ambient";
    static constexpr const char* kEffects = "fx";

    explicit AudioMixer(Engine& engine);

    static AudioMixer& Current();
    static AudioMixer& For(Engine& engine);
    // Forgets the current engine's levels and log (for tests).
    static void Reset();

    // Levels are kept within 0..1; an unknown channel is added.
    void SetVolume(const std::string& channel, float level);
    float GetVolume(const std::string& channel) const;
    // What a source on the channel is multiplied by (the master level alone for no channel).
    float Gain(const std::string& channel) const;

    AudioLog& Log() { return log_; }
    void Record(AudioRecord record);
    void OnFrame() {}

private:
    Engine* engine_;
    std::map<std::string, float> levels_;
    AudioLog log_;
};

}  // namespace engine
