/*
 * Exercises the audio front and its sound, music and ambient libraries against the mixer's log of
 * actions, so nothing has to be heard to be checked. The manager tests build a boot scene with
 * small in-memory libraries, call the manager and compare source volumes, clips and logged
 * records. Levels multiply, stored switches can silence a channel, and delays and fades advance
 * with the engine's steps. The last two tests do without the scene and load the libraries from
 * JSON under a chosen data root.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "foundation/app/AudioManager.h"
#include "foundation/save/DataManager.h"
#include "../core/CommaLocale.h"
#include "../core/SceneFixture.h"
#include "tests/support/TempFolder.h"

using engine::AudioAction;
using engine::Log;

namespace {

class AudioManagerTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // A fixed seed makes the random choice among a sound's variants repeat from run to run.
        engine::Random::Seed(11);
    }

    // The audio front as a boot scene holds it; `configure` sets its editor fields.
    AudioManager& Boot(const std::function<void(AudioManager&)>& configure = [](AudioManager&) {}) {
        AudioManager* made = nullptr;
        // The lambda refers to the locals `made` and `configure`, so it is valid only while Boot
        // is running. Loading "Main" below runs it, after which `build` is replaced by an empty
        // function; otherwise a later scene load would write through dead references.
        build = [&] {
            engine::GameObject& object = engine.CreateObject("AudioManager");
            object.AddComponent<SoundLibrary>(std::vector<SoundLibrary::SoundGroup>{
                {"Click_sfx", {{"Click_1"}, {"Click_2"}, {"Click_3"}}}, {"Win_sfx", {{"Win_1"}}}});
            object.AddComponent<MusicLibrary>(std::vector<MusicLibrary::MusicGroup>{
                {"Bg_home", {"Bg_home", 30.0f}}, {"Pk_mode1", {"Pk_mode1", 30.0f}}});
            object.AddComponent<AmbientLibrary>(std::vector<AmbientLibrary::AmbientGroup>{{"Rain", {"Rain"}}});
            made = &object.AddComponent<AudioManager>();
            // The fields are set while the scene is still being built, which is early enough for
            // the start-up levels: a musicVolume of 0.5 given here is the volume the music source
            // starts with.
            configure(*made);
        };
        engine.Scenes().LoadScene("Main");
        build = [] {};
        return *made;
    }

    // Records are kept per engine, and tests read the latest one of a kind with Last, which gives
    // null if there is none.
    engine::AudioLog& Played() { return engine::AudioMixer::For(engine).Log(); }
};

TEST_F(AudioManagerTest, VolumeLinesAreTheSameUnderAnyLocale) {
    // Has to be a named object created before Boot, so that the comma locale is in force while the
    // volume lines are formatted.
    const CommaLocale comma;
    if (!comma.Active()) GTEST_SKIP() << "no comma-decimal locale can be made here";
    Boot([](AudioManager& a) { a.musicVolume = 0.5f; });
    EXPECT_GT(Log::Count(engine::LogLevel::Info, "Music volume: 0.5"), 0);
    EXPECT_EQ(Log::Count(engine::LogLevel::Info, "0,5"), 0);
}

TEST_F(AudioManagerTest, StartsWithTheEditorLevelsAndTheStoredSwitches) {
    AudioManager& audio = Boot([](AudioManager& a) { a.musicVolume = 0.5f; });
    EXPECT_FLOAT_EQ(audio.fxSource->Volume(), 1.0f);
    EXPECT_FLOAT_EQ(audio.musicSource->Volume(), 0.5f);
    EXPECT_TRUE(audio.musicSource->loop);
    EXPECT_FALSE(audio.fxSource->loop);
    EXPECT_EQ(audio.musicSource->GetGameObject().Name(), "Music source");
    EXPECT_EQ(audio.ambientSource->GetGameObject().Name(), "Ambient source");
    EXPECT_EQ(audio.fxSource->GetGameObject().Name(), "2D fx source");
    EXPECT_EQ(Log::Count(engine::LogLevel::Info, "Master volume: 1"), 4);
    EXPECT_EQ(Log::Count(engine::LogLevel::Info, "Music volume: 0.5"), 4);
    // Starting up sets levels but plays nothing, so the first record in any test comes from that
    // test's own call.
    EXPECT_TRUE(Played().Records().empty());
}

TEST_F(AudioManagerTest, StoredSwitchesSilenceEffectsAndMusicWithTheAmbientSound) {
    // The switches are stored before Boot because the manager takes them into account when it
    // starts.
    DataManager::Instance().SettingData.SetSound(false);
    DataManager::Instance().SettingData.SetMusic(false);
    AudioManager& audio = Boot();
    EXPECT_FLOAT_EQ(audio.fxSource->Volume(), 0.0f);
    EXPECT_FLOAT_EQ(audio.musicSource->Volume(), 0.0f);
    EXPECT_FLOAT_EQ(audio.ambientSource->Volume(), 0.0f);
    EXPECT_TRUE(Log::Contains("FX volume: 0"));
    EXPECT_TRUE(Log::Contains("Ambient volume: 0"));
    // A silenced effect is still sent to the mixer, at volume 0, so the test looks at the record's
    // volume and not for a missing record.
    audio.PlaySound2D("Win_sfx");
    ASSERT_NE(Played().Last(AudioAction::PlayOneShot), nullptr);
    EXPECT_FLOAT_EQ(Played().Last(AudioAction::PlayOneShot)->volume, 0.0f);
}

TEST_F(AudioManagerTest, SwitchingSoundOnSetsTheFullLevel) {
    AudioManager& audio = Boot([](AudioManager& a) {
        a.fxVolume = 0.3f;
        a.masterVolume = 0.5f;
    });
    // The source carries channel level times master level: 0.3 x 0.5 = 0.15. After SetVolume
    // raises the channel to 1.0 it becomes 1.0 x 0.5 = 0.5.
    EXPECT_FLOAT_EQ(audio.fxSource->Volume(), 0.15f);
    audio.SetVolume(1.0f, AudioChannel::fx);
    EXPECT_FLOAT_EQ(audio.fxVolume, 1.0f);
    EXPECT_FLOAT_EQ(audio.fxSource->Volume(), 0.5f);
    audio.PlaySound2D("Win_sfx");
    // The one-shot is logged at 0.25, half of the source's 0.5, so the halving by the master level
    // counts twice for it.
    EXPECT_FLOAT_EQ(Played().Last(AudioAction::PlayOneShot)->volume, 0.25f);
}

TEST_F(AudioManagerTest, ALaterAudioFrontDestroysItselfQuietly) {
    AudioManager& first = Boot();
    first.PlayMusic("Bg_home");
    // Clears the first front's volume lines, so that any such line found at the end can only come
    // from the second one.
    Log::ClearCaptured();
    Boot();
    // One frame lets the second front's destruction complete before the survivors are counted. The
    // first front must have outlived the scene load with its music still playing.
    engine.StepFrames(1);
    EXPECT_EQ(engine.FindAll<AudioManager>().size(), 1u);
    EXPECT_EQ(&AudioManager::Instance(), &first);
    EXPECT_TRUE(first.musicSource->IsPlaying());
    EXPECT_FALSE(Log::Contains("volume: "));
}

TEST_F(AudioManagerTest, EffectsPickAmongTheirVariantsAndUnknownNamesPlayNothing) {
    AudioManager& audio = Boot();
    // With three variants, the chance that 60 even draws miss one of them is below one in a
    // billion, and the seed fixes the draws anyway. No frame is stepped in between, so all 60
    // one-shots still count as playing.
    for (int i = 0; i < 60; ++i) audio.PlaySound2D("Click_sfx");
    std::set<std::string> variants;
    for (const auto& record : Played().Records()) variants.insert(record.clip);
    EXPECT_EQ(variants, (std::set<std::string>{"Click_1", "Click_2", "Click_3"}));
    EXPECT_EQ(audio.fxSource->OneShotsPlaying(), 60);

    // Emptying the log lets the next check prove that none of the three unknown names reached the
    // mixer.
    Played().Clear();
    audio.PlaySound2D("Nope");
    audio.PlaySound3D("Nope", {1, 2, 3});
    audio.PlayAmbient("Nope");
    EXPECT_TRUE(Played().Records().empty());
    audio.PlaySound3D("Win_sfx", {1, 2, 3});
    ASSERT_NE(Played().Last(AudioAction::PlayAtPoint), nullptr);
    EXPECT_FLOAT_EQ(Played().Last(AudioAction::PlayAtPoint)->position.z, 3.0f);
}

TEST_F(AudioManagerTest, MusicReplacesWhatPlayedAndAnUnknownTrackLeavesSilence) {
    AudioManager& audio = Boot();
    audio.PlayMusic("Bg_home");
    EXPECT_EQ(audio.musicSource->clip.name, "Bg_home");
    // With a delay the old track stops at once and the new one waits: six frames of 0.1 s give 0.6
    // s, just past the 0.5 s asked for.
    audio.PlayMusic("Pk_mode1", 0.5f);
    EXPECT_FALSE(audio.musicSource->IsPlaying());
    engine.StepSeconds(0.6f, 0.1f);
    EXPECT_TRUE(audio.musicSource->IsPlaying());
    EXPECT_EQ(Played().Last(AudioAction::Play)->clip, "Pk_mode1");
    EXPECT_TRUE(Played().Last(AudioAction::Play)->loop);

    // An unknown name does not keep the earlier track: the music stops and the source's clip is
    // cleared.
    audio.PlayMusic("Nope");
    EXPECT_FALSE(audio.musicSource->clip.IsSet());
    EXPECT_FALSE(audio.musicSource->IsPlaying());

    audio.PlayAmbient("Rain");
    EXPECT_TRUE(audio.ambientSource->IsPlaying());
    audio.StopAmbient();
    EXPECT_FALSE(audio.ambientSource->IsPlaying());
}

TEST_F(AudioManagerTest, MusicFadesInAndOutOnGameTime) {
    AudioManager& audio = Boot([](AudioManager& a) { a.musicVolume = 0.8f; });
    // PlayMusicFade and StopMusicFade only return a routine, so some component has to run it. This
    // bare one does nothing else.
    engine::Component& caller = engine.CreateObject("Caller").AddComponent<engine::Component>();

    // Gives the current frame a length of 0.25 s before the fade starts. The routine's first slice
    // runs inside StartRoutine and uses that length, so the volume is already 0.8 x 0.25 = 0.2
    // when first read.
    engine.Step(0.25f);
    caller.StartRoutine(audio.PlayMusicFade("Bg_home", 1.0f));
    EXPECT_TRUE(audio.musicSource->IsPlaying());
    std::vector<float> volumes{audio.musicSource->Volume()};
    // With the first reading the volumes run 0.2, 0.4, 0.6, 0.8 and 0.8: the target is reached
    // after a full second's worth of slices and is not overshot.
    for (int i = 0; i < 4; ++i) {
        engine.Step(0.25f);
        volumes.push_back(audio.musicSource->Volume());
    }
    ASSERT_EQ(volumes.size(), 5u);
    EXPECT_NEAR(volumes[0], 0.2f, 1e-5);
    EXPECT_NEAR(volumes[1], 0.4f, 1e-5);
    EXPECT_NEAR(volumes[3], 0.8f, 1e-5);
    EXPECT_NEAR(volumes[4], 0.8f, 1e-5);

    // While a popup holds the time scale at 0 the fade stands still.
    engine::Time::SetTimeScale(0.0f);
    // A frame at scale 0 has to pass before the fade-out starts, or its first slice would still
    // use the earlier 0.25 s and lower the volume.
    engine.Step(0.25f);
    caller.StartRoutine(audio.StopMusicFade(0.5f));
    engine.StepFrames(5, 0.25f);
    EXPECT_NEAR(audio.musicSource->Volume(), 0.8f, 1e-5);
    engine::Time::SetTimeScale(1.0f);
    // The first moving frame covers 0.25 s of the 0.5 s fade, which takes 0.8 down to 0.4.
    engine.Step(0.25f);
    EXPECT_NEAR(audio.musicSource->Volume(), 0.4f, 1e-5);
    EXPECT_TRUE(audio.musicSource->IsPlaying());
    engine.StepFrames(2, 0.25f);
    EXPECT_FALSE(audio.musicSource->IsPlaying());
    // Once the track has stopped the source is back at its normal level, so the next track does
    // not start silent.
    EXPECT_NEAR(audio.musicSource->Volume(), 0.8f, 1e-5);
}

TEST(AudioLibraryTest, ShippedLibrariesLoadByName) {
    Log::SetEchoToStderr(false);
    // The root must be set before the libraries are added, since a library built without groups
    // reads its JSON as it is added.
    engine::Resources::SetDataRoot(std::filesystem::path(VESTIQUE_SOURCE_DIR) / "data");
    engine::Engine engine;
    engine::GameObject& object = engine.CreateObject("Libraries");
    auto& sounds = object.AddComponent<SoundLibrary>();
    auto& music = object.AddComponent<MusicLibrary>();
    auto& ambient = object.AddComponent<AmbientLibrary>();
    // The sound's clip is one of several variants, so only the start of its name is certain. A
    // music entry has a single clip and is compared in full.
    EXPECT_TRUE(sounds.GetClipFromName("Click_sfx").name.starts_with("Click_sfx"));
    EXPECT_EQ(music.GetClipFromName("Pk_mode4").name, "Pk_mode4");
    EXPECT_FALSE(ambient.GetClipFromName("Bg_home").IsSet());
    EXPECT_FALSE(ambient.ambientGroups.empty());
}

// One bad entry costs only itself: the rest of the library, and the other libraries, still load.
TEST(AudioLibraryTest, ABadEntryIsSkippedWithTheAssetAndEntryNamed) {
    Log::SetEchoToStderr(false);
    Log::ClearCaptured();
    vestique_test::TempFolder data;
    std::filesystem::create_directories(data / "Audio");
    // Entry 0 is a number and entry 1 has a number for a name; only entry 2 is usable. The unnamed
    // stream is destroyed at the end of the statement, so the file is flushed and closed before a
    // library reads it.
    std::ofstream(data / "Audio/SoundLibrary.json")
        << R"({"soundGroups": [7, {"name": 3, "clip": ["x"]}, {"name": "Click_sfx", "clip": ["Click_1"]}]})";
    // Here the bad entries stand on both sides of nothing usable until the last: entry 0 has an
    // object for a clip and entry 1 is a bare string.
    std::ofstream(data / "Audio/MusicLibrary.json")
        << R"({"musicGroups": [{"name": "Bg_home", "clip": {"deep": 1}}, "Pk", {"name": "Pk_mode1", "clip": "Pk_mode1"}]})";
    engine::Resources::SetDataRoot(data.Path());
    engine::Engine engine;
    engine::GameObject& object = engine.CreateObject("Libraries");
    auto& sounds = object.AddComponent<SoundLibrary>();
    auto& music = object.AddComponent<MusicLibrary>();
    // The data root is shared by the whole process, so it goes back to the shipped folder at once.
    // The libraries have already read their files, and the lookups below no longer need the
    // temporary one.
    engine::Resources::SetDataRoot(std::filesystem::path(VESTIQUE_SOURCE_DIR) / "data");

    EXPECT_EQ(sounds.GetClipFromName("Click_sfx").name, "Click_1");
    EXPECT_EQ(music.GetClipFromName("Pk_mode1").name, "Pk_mode1");
    EXPECT_FALSE(music.GetClipFromName("Bg_home").IsSet());
    for (const char* entry : {"Audio/SoundLibrary: soundGroups[0] skipped: not an object",
                              "Audio/SoundLibrary: soundGroups[1] skipped", "Audio/MusicLibrary: musicGroups[0] skipped",
                              "Audio/MusicLibrary: musicGroups[1] skipped: not an object"}) {
        // Exactly one error for each bad entry; the entry text is printed on failure to tell which
        // of the four was wrong.
        EXPECT_EQ(Log::Count(engine::LogLevel::Error, entry), 1) << entry;
    }
}

}  // namespace
