#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Routine.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector3.h"
#include "foundation/app/AmbientLibrary.h"
#include "foundation/app/AudioChannel.h"
#include "foundation/app/MusicLibrary.h"
#include "foundation/app/SoundLibrary.h"
#include "foundation/core/Singleton.h"

// The game's audio front: three sources (effects, music, ambient), four levels, and sounds played
// by name from the libraries on the same object. Unknown names play nothing.
class AudioManager : public Singleton<AudioManager> {
public:
    // The channel levels, 0 to 1; SetVolume stores into them.
    float masterVolume = 1.0f;
    float musicVolume = 1.0f;
    float ambientVolume = 1.0f;
    float fxVolume = 1.0f;
    bool MusicIsLooping = true;
    bool AmbientIsLooping = true;

    engine::WeakRef<engine::AudioSource> musicSource;
    engine::WeakRef<engine::AudioSource> ambientSource;
    engine::WeakRef<engine::AudioSource> fxSource;
    engine::WeakRef<SoundLibrary> soundLibrary;
    engine::WeakRef<MusicLibrary> musicLibrary;
    engine::WeakRef<AmbientLibrary> ambientLibrary;

    void OnCreate() override;

    void SetVolume(float volumePercent, AudioChannel channel);
    void PlaySound2D(const std::string& soundName);
    void PlaySound3D(const std::string& soundName, const engine::Vector3& soundPosition);
    void PlayMusic(const std::string& musicName, float delay = 0.0f);
    void StopMusic();
    void PlayAmbient(const std::string& ambientName, float delay = 0.0f);
    void StopAmbient();

    // Routines for the caller to run: the music fades in over `duration` seconds of game time
    // up to the source's volume, or fades out and stops with its volume put back.
    engine::Routine PlayMusicFade(std::string musicName, float duration);
    engine::Routine StopMusicFade(float duration);

private:
    void FindLibraries();
    engine::AudioSource& MakeSource(const std::string& name, bool loop);
    void ApplyLevels();
    static void PlayOn(engine::AudioSource* source, const engine::AudioClip& clip, float delay);
};
