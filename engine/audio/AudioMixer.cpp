/*
 * Turns per-channel levels into the gain a source is heard at, and stamps incoming records with
 * the engine clock before they reach the log. EngineService holds the mixer per engine, so sources
 * of one engine share its levels and log.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/service/EngineService.h"

namespace engine {

AudioMixer::AudioMixer(Engine& engine)
    : engine_(&engine), levels_{{kMaster, 1.0f}, {kMusic, 1.0f}, {kAmbient, 1.0f}, {kEffects, 1.0f}} {}

AudioMixer& AudioMixer::Current() { return EngineService<AudioMixer>::Current(); }

AudioMixer& AudioMixer::For(Engine& engine) { return EngineService<AudioMixer>::For(engine); }

void AudioMixer::Reset() {
    if (Engine::HasCurrent()) EngineService<AudioMixer>::Drop(Engine::Current());
}

void AudioMixer::SetVolume(const std::string& channel, float level) { levels_[channel] = std::clamp(level, 0.0f, 1.0f); }

float AudioMixer::GetVolume(const std::string& channel) const {
    // Uses find, as operator[] would add the unknown channel at level 0 and silence it.
    const auto it = levels_.find(channel);
    return it == levels_.end() ? 1.0f : it->second;
}

float AudioMixer::Gain(const std::string& channel) const {
    const float master = GetVolume(kMaster);
    // Master is returned once here; multiplied by itself, 0.5 would come out as 0.25.
    if (channel.empty() || channel == kMaster) return master;
    return master * GetVolume(channel);
}

void AudioMixer::Record(AudioRecord record) {
    const Clock& clock = engine_->GetClock();
    // Overwrites whatever time and frame the caller filled in.
    record.time = clock.unscaledTime;
    record.frame = clock.frameCount;
    log_.Add(std::move(record));
}

}  // namespace engine
