/*
 * Runs the game's sound through three child sources created in OnCreate, where the stored levels
 * are also scaled by the saved sound and music switches. Play calls look a name up in the matching
 * library and hand the clip to a source, while SetVolume stores a level and pushes the products
 * with the master level to the sources. The two fades are coroutines that change the music
 * source's own volume frame by frame, so they leave the stored levels alone. Sources and libraries
 * are held weakly and checked at each use.
 */
#include "foundation/app/AudioManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "foundation/core/NumberText.h"
#include "foundation/save/DataManager.h"

namespace {

std::string LevelText(const std::string& label, float level) {
    return label + NumberText::General(level);
}

// Share of a fade that has passed, 0 to 1: t 0.5 of duration 2 gives 0.25. The clamp matters on
// the last frame, where t usually overshoots; a duration of zero counts as finished instead of
// dividing by it.
float Progress(float t, float duration) {
    return duration > 0.0f ? std::clamp(t / duration, 0.0f, 1.0f) : 1.0f;
}

}  // namespace

void AudioManager::OnCreate() {
    Singleton::OnCreate();
    // A component that is not the singleton's instance stops here, so it creates no sources and
    // changes no levels.
    if (!HasInstance() || &Instance() != this) return;
    FindLibraries();
    fxSource = &MakeSource("2D fx source", false);
    musicSource = &MakeSource("Music source", MusicIsLooping);
    ambientSource = &MakeSource("Ambient source", AmbientIsLooping);

    // The sources exist by now, so the levels reach them. The product is what gets stored: with
    // sound off, an fxVolume of 0.8 becomes 0.
    const ::SettingData& settings = DataManager::Instance().SettingData;
    const float sound = settings.Sound() ? 1.0f : 0.0f;
    const float music = settings.Music() ? 1.0f : 0.0f;
    SetVolume(masterVolume, AudioChannel::Master);
    SetVolume(fxVolume * sound, AudioChannel::fx);
    SetVolume(musicVolume * music, AudioChannel::Music);
    // The ambient sound follows the music switch.
    SetVolume(ambientVolume * music, AudioChannel::Ambient);
}

// The libraries set on the object; one that is missing is added with the shipped groups.
void AudioManager::FindLibraries() {
    engine::GameObject& object = GetGameObject();
    auto* sounds = object.GetComponent<SoundLibrary>();
    soundLibrary = sounds ? sounds : &object.AddComponent<SoundLibrary>();
    auto* music = object.GetComponent<MusicLibrary>();
    musicLibrary = music ? music : &object.AddComponent<MusicLibrary>();
    auto* ambient = object.GetComponent<AmbientLibrary>();
    ambientLibrary = ambient ? ambient : &object.AddComponent<AmbientLibrary>();
}

// Each source gets its own child object under this one. playOnAwake is off because the clip is
// only set later, by a play call.
engine::AudioSource& AudioManager::MakeSource(const std::string& name, bool loop) {
    engine::GameObject& child = GetEngine().CreateObject(name, &GetTransform());
    auto& source = child.AddComponent<engine::AudioSource>();
    source.loop = loop;
    source.playOnAwake = false;
    return source;
}

// Stores the level of one channel, then reapplies all of them, since a change of the master level
// affects each source.
void AudioManager::SetVolume(float volumePercent, AudioChannel channel) {
    switch (channel) {
        case AudioChannel::Master: masterVolume = volumePercent; break;
        case AudioChannel::Music: musicVolume = volumePercent; break;
        case AudioChannel::Ambient: ambientVolume = volumePercent; break;
        case AudioChannel::fx: fxVolume = volumePercent; break;
    }
    ApplyLevels();
    engine::Log::Info(LevelText("Master volume: ", masterVolume));
    engine::Log::Info(LevelText("FX volume: ", fxVolume));
    engine::Log::Info(LevelText("Music volume: ", musicVolume));
    engine::Log::Info(LevelText("Ambient volume: ", ambientVolume));
}

// A source plays at master times channel level: 0.5 and 0.8 give 0.4. Sources that are gone are
// skipped.
void AudioManager::ApplyLevels() {
    if (auto* fx = fxSource.Get()) fx->SetVolume(masterVolume * fxVolume);
    if (auto* music = musicSource.Get()) music->SetVolume(masterVolume * musicVolume);
    if (auto* ambient = ambientSource.Get()) ambient->SetVolume(masterVolume * ambientVolume);
}

void AudioManager::PlaySound2D(const std::string& soundName) {
    auto* fx = fxSource.Get();
    auto* library = soundLibrary.Get();
    if (!fx || !library) return;
    fx->PlayOneShot(library->GetClipFromName(soundName), masterVolume * fxVolume);
}

// Needs only the library, not fxSource, because the clip is played at a point in the world.
void AudioManager::PlaySound3D(const std::string& soundName, const engine::Vector3& soundPosition) {
    if (auto* library = soundLibrary.Get()) {
        engine::AudioSource::PlayClipAtPoint(library->GetClipFromName(soundName), soundPosition,
                                             fxVolume * masterVolume);
    }
}

void AudioManager::PlayOn(engine::AudioSource* source, const engine::AudioClip& clip, float delay) {
    if (!source) return;
    // A new clip replaces what played; an unknown name leaves the source silent.
    source->Stop();
    source->clip = clip;
    source->PlayDelayed(delay);
}

// Without a library an unset clip is passed on, so the music that was playing still stops.
void AudioManager::PlayMusic(const std::string& musicName, float delay) {
    const auto* library = musicLibrary.Get();
    PlayOn(musicSource.Get(), library ? library->GetClipFromName(musicName) : engine::AudioClip{}, delay);
}

void AudioManager::StopMusic() {
    if (auto* music = musicSource.Get()) music->Stop();
}

void AudioManager::PlayAmbient(const std::string& ambientName, float delay) {
    const auto* library = ambientLibrary.Get();
    PlayOn(ambientSource.Get(), library ? library->GetClipFromName(ambientName) : engine::AudioClip{}, delay);
}

void AudioManager::StopAmbient() {
    if (auto* ambient = ambientSource.Get()) ambient->Stop();
}

// The name is taken by value because the coroutine can outlive the caller's string.
engine::Routine AudioManager::PlayMusicFade(std::string musicName, float duration) {
    const engine::WeakRef<engine::AudioSource> source = musicSource;
    if (!source) co_return;
    // Read before the loop lowers it; this is the volume the fade climbs back to. With 0.6 and a
    // duration of 2, t 0.5 sets 0.15. A duration of zero skips the loop and plays at this volume
    // at once.
    const float target = source->Volume();
    PlayMusic(musicName);
    float t = 0.0f;
    while (t < duration) {
        t += engine::Time::DeltaTime();
        // The source may have been destroyed while the routine waited for the next frame.
        if (!source) co_return;
        source->SetVolume(target * Progress(t, duration));
        co_await engine::NextFrame{};
    }
}

// Scales down from the current volume: start 0.8 and duration 2 give 0.6 at t 0.5.
engine::Routine AudioManager::StopMusicFade(float duration) {
    const engine::WeakRef<engine::AudioSource> source = musicSource;
    if (!source) co_return;
    const float start = source->Volume();
    float t = 0.0f;
    while (t < duration) {
        t += engine::Time::DeltaTime();
        if (!source) co_return;
        source->SetVolume(start * (1.0f - Progress(t, duration)));
        co_await engine::NextFrame{};
    }
    if (!source) co_return;
    // Stop comes before the volume is restored, otherwise the music would be heard at full level
    // again.
    source->Stop();
    source->SetVolume(start);
}
