/*
 * Checks playback through the records it leaves, with no sound needed. Sources created by
 * MakeSource play on a mixer channel, and the current mixer's AudioLog notes each action with its
 * clip and resulting volume. Time moves only when a test steps the engine, so delays and clip ends
 * fall on exact frames.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

class AudioTest : public ::testing::Test {
protected:

    AudioSource& MakeSource(const std::string& name, const std::string& channel) {
        auto& source = engine.CreateObject(name).AddComponent<AudioSource>();
        source.channel = channel;
        return source;
    }

    Engine engine;
    // Has to follow the engine: constructing the engine makes its mixer the current one, and this
    // reference is bound to that mixer's log.
    AudioLog& log = AudioMixer::Current().Log();
};

TEST_F(AudioTest, PlaysAreRecordedWithTheSourceTheClipAndTheVolumeHeard) {
    AudioMixer::Current().SetVolume(AudioMixer::kMaster, 0.5f);
    AudioMixer::Current().SetVolume(AudioMixer::kMusic, 0.8f);
    AudioSource& music = MakeSource("Music source", AudioMixer::kMusic);
    music.clip = {"Bg_home"};
    music.loop = true;
    music.SetVolume(0.5f);
    music.Play();
    const AudioRecord* play = log.Last(AudioAction::Play);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->source, "Music source");
    EXPECT_EQ(play->clip, "Bg_home");
    // Master, channel and source volumes multiply: 0.5 * 0.8 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(play->volume, 0.5f * 0.8f * 0.5f);
    EXPECT_TRUE(play->loop);
    EXPECT_TRUE(music.IsPlaying());

    music.Pause();
    EXPECT_FALSE(music.IsPlaying());
    music.UnPause();
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(log.Count(AudioAction::Pause), 1);
    EXPECT_EQ(log.Count(AudioAction::UnPause), 1);
    EXPECT_EQ(log.Count(AudioAction::Stop, "Bg_home"), 1);
    music.Stop();  // stopping a silent source records nothing
    EXPECT_EQ(log.Count(AudioAction::Stop), 1);
}

TEST_F(AudioTest, OneShotsCarryTheirScaleAndAMissingClipPlaysNothing) {
    AudioSource& fx = MakeSource("2D fx source", AudioMixer::kEffects);
    fx.SetVolume(0.5f);
    fx.PlayOneShot({"Click_sfx_1"}, 0.5f);
    fx.PlayOneShot({}, 1.0f);
    fx.Play();  // no clip
    // Three calls but one record: the empty clip and the Play on a source without a clip leave no
    // trace.
    ASSERT_EQ(log.Records().size(), 1u);
    // Source volume 0.5 times the shot's scale 0.5; channel and master were not changed in this
    // test.
    EXPECT_FLOAT_EQ(log.Records()[0].volume, 0.25f);
    // A one-shot does not make its source count as playing.
    EXPECT_FALSE(fx.IsPlaying());
    fx.mute = true;
    fx.PlayOneShot({"Click_sfx_2"});
    // A muted source still records the shot, with a volume of 0, so a log check can tell muted
    // from never played.
    EXPECT_FLOAT_EQ(log.Last(AudioAction::PlayOneShot)->volume, 0.0f);
    AudioSource::PlayClipAtPoint({"Punch_sfx_1"}, {1.0f, 2.0f, 3.0f}, 0.7f);
    EXPECT_EQ(log.Last(AudioAction::PlayAtPoint)->position, (Vector3{1.0f, 2.0f, 3.0f}));
}

TEST_F(AudioTest, ADelayedPlayWaitsOnUnscaledTimeAndAClipOfKnownLengthEnds) {
    AudioSource& music = MakeSource("Music source", AudioMixer::kMusic);
    music.clip = {"Pk_mode1", 1.0f};
    // Game time stands still for the whole test, so whatever moves below moves on unscaled time.
    Time::SetTimeScale(0.0f);
    music.PlayDelayed(0.5f);
    engine.StepFrames(1, 0.25f);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(log.Count(AudioAction::Play), 0);
    // Two frames of 0.25 reach the delay of 0.5, and the Play record appears only now, not when
    // PlayDelayed was called.
    engine.StepFrames(1, 0.25f);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(log.Count(AudioAction::Play, "Pk_mode1"), 1);
    // Four frames of 0.25 cover the clip's length of 1 second.
    engine.StepFrames(4, 0.25f);
    EXPECT_FALSE(music.IsPlaying());  // played once through

    music.loop = true;
    music.Play();
    engine.StepFrames(6, 0.25f);
    EXPECT_TRUE(music.IsPlaying());
    // Six frames of 0.25 make 1.5 seconds; on a looping 1 second clip the position wraps to 0.5.
    EXPECT_NEAR(music.Time(), 0.5f, 1e-4f);
}

TEST_F(AudioTest, ASourceStopsWhenItsObjectIsDeactivatedAndEachEngineHasItsOwnLog) {
    AudioSource& ambient = MakeSource("Ambient source", AudioMixer::kAmbient);
    ambient.clip = {"Rain"};
    ambient.Play();
    ambient.GetGameObject().SetActive(false);
    EXPECT_FALSE(ambient.IsPlaying());
    EXPECT_EQ(log.Count(AudioAction::Stop, "Rain"), 1);
    {
        // The new engine becomes the current one, so its log is empty although the first already
        // holds a play and a stop.
        Engine other;
        EXPECT_TRUE(AudioMixer::Current().Log().Records().empty());
    }
}

}  // namespace
}  // namespace engine
