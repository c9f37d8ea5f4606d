/*
 * Builds a battle stage in code for tests of the two fighting dolls. SetUp fixes the random seed,
 * data root, game speeds and audio, MakeStage creates and links both dolls, and StartWalk brings
 * them in and lets a second of game time pass. Tests then step the engine in fixed frames and read
 * the results through the StageDoll pointers, the audio log and the counters of RecordingBattle.
 * MakeStage has to come before StartWalk, which uses the player's actor.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/doll/DollPKController.h"
#include "battle/doll/DollPkOpponent.h"
#include "battle/flow/IDollHost.h"
#include "battle/flow/GameConfig.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/app/AmbientLibrary.h"
#include "foundation/app/AudioManager.h"
#include "foundation/app/MusicLibrary.h"
#include "foundation/app/SoundLibrary.h"
#include "foundation/content/ConfigGame.h"
#include "foundation/save/DataManager.h"

// The battle controller as the dolls see it, recording what they ask.
struct RecordingBattle : IDollHost {
    // Registration follows the object's lifetime, so calls from the dolls reach this recorder from
    // construction until destruction.
    RecordingBattle() { Register(this); }
    ~RecordingBattle() override { Unregister(this); }

    // Handed out by reference through Equips, so whatever a doll changes there can be read back
    // here.
    CustomDictionary<EquipmentType, std::string> currentEquips;
    int startLevels = 0;
    int centres = 0;
    int hits = 0;

    CustomDictionary<EquipmentType, std::string>& Equips() override { return currentEquips; }
    void StartLevel() override { ++startLevels; }
    void SwitchCameraToCentre() override { ++centres; }
    void Hit() override { ++hits; }
};

// One doll on the stage with every part it is built of.
struct StageDoll {
    // These pointers do not own anything. The objects belong to the engine, and the pointers stay
    // null until MakeDoll fills them.
    DollPKController* actor = nullptr;
    DollMovement* movement = nullptr;
    DollAnimator* animator = nullptr;
    MixAndMatchDoll* outfit = nullptr;
    EmojiGroup* emoji = nullptr;
    engine::SkeletonAnimation* skeleton = nullptr;
    engine::ParticleSystem* fxSwitchOutFit = nullptr;
    engine::ParticleSystem* fxPose = nullptr;
    engine::GameObject* bubble = nullptr;
    engine::GameObject* tag = nullptr;
    engine::GameObject* tears = nullptr;
    engine::Label* name = nullptr;
    std::vector<engine::Label*> labels;

    engine::AnimationState& State() const { return *skeleton->GetAnimationState(); }
    std::string Body() const { return skeleton->AnimationName(); }
    // Call it while an animation plays on track 0, since the current entry is dereferenced
    // directly.
    bool BodyLoops() const { return State().GetCurrent(0)->Loop(); }
    engine::Vector3 Scale() const { return actor->GetTransform().LocalScale(); }
};

// The battle stage with both dolls on the shipped doll skeleton, frames of 1/32 s of game time.
class StageDollFixture : public ::testing::Test {
protected:
    // A power of two is exact in a float, so frame times add up without rounding: 32 frames make
    // exactly one second.
    static constexpr float kFrame = 1.0f / 32.0f;
    static constexpr float kMoveSpeed = 2.0f;
    static constexpr float kFreezeSpeed = 0.5f;

    void SetUp() override {
        // A fixed seed repeats the same random choices in every test, whatever ran before it.
        engine::Random::Seed(11);
        engine::Resources::SetDataRoot(std::filesystem::path(VESTIQUE_SOURCE_DIR) / "data");
        GameConfig config;
        config.moveSpeed = kMoveSpeed;
        config.freezeSpeed = kFreezeSpeed;
        GameConfig::SetInstance(config);
        MakeAudio();
    }

    // A doll whose actor is added last, as the scene wires its parts first.
    template <typename Actor>
    StageDoll MakeDoll(const std::string& dollName, const engine::Vector3& position) {
        StageDoll doll;
        engine::GameObject& object = engine.CreateObject(dollName);
        // Held inactive while it is wired, as a scene sets the editor's references before creation.
        object.SetActive(false);
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        engine::GameObject& body = engine.CreateObject(dollName + "Skeleton", &object.GetTransform());
        doll.skeleton = &body.AddComponent<engine::SkeletonAnimation>();
        doll.skeleton->Initialize("Skeleton/DollSkeleton");
        doll.movement = &object.AddComponent<DollMovement>();
        // The target is the doll's root, so the skeleton, bubble, tag and name move along as its
        // children.
        doll.movement->target = &object.GetTransform();
        doll.animator = &object.AddComponent<DollAnimator>();
        doll.animator->skeletonAnimation = doll.skeleton;
        doll.outfit = &object.AddComponent<MixAndMatchDoll>();
        doll.outfit->skeletonAnimation = doll.skeleton;
        doll.emoji = &object.AddComponent<EmojiGroup>();
        doll.bubble = &engine.CreateObject(dollName + "Bubble", &object.GetTransform());
        doll.emoji->parent = doll.bubble;
        // Labels go into both lists in the same order, so labels[i] is the text behind emojis[i].
        // Each one hangs under a holder of its own, scaled to 0.8.
        for (std::size_t i = 0; i < EmojiGroup::EmojiCount; ++i) {
            engine::GameObject& holder = engine.CreateObject("Holder" + std::to_string(i), &doll.bubble->GetTransform());
            holder.GetTransform().SetLocalScale({0.8f, 0.8f, 0.8f});
            engine::Label& label = engine.CreateObject("Emoji", &holder.GetTransform()).AddComponent<engine::Label>();
            doll.labels.push_back(&label);
            doll.emoji->emojis.emplace_back(&label);
        }
        DollEffect& effects = object.AddComponent<DollEffect>();
        doll.fxSwitchOutFit = &engine.CreateObject("FxSwitch", &object.GetTransform()).AddComponent<engine::ParticleSystem>();
        doll.fxPose = &engine.CreateObject("FxPose", &object.GetTransform()).AddComponent<engine::ParticleSystem>();
        // Both effects are cut to one frame of emission and one frame of particle life, so a
        // played effect does not linger through the steps that follow.
        for (engine::ParticleSystem* fx : {doll.fxSwitchOutFit, doll.fxPose}) {
            fx->duration = kFrame;
            fx->startLifetime = kFrame;
        }
        effects.fxSwitchOutFit = doll.fxSwitchOutFit;
        effects.fxPose = doll.fxPose;
        doll.tag = &engine.CreateObject(dollName + "Tag", &object.GetTransform());
        doll.tears = &engine.CreateObject(dollName + "Tears", &object.GetTransform());
        doll.name = &engine.CreateObject(dollName + "Name", &object.GetTransform()).AddComponent<engine::Label>();

        // Stored through a DollPKController pointer, so Actor has to be that class or derive from
        // it.
        doll.actor = &object.AddComponent<Actor>();
        doll.actor->playerName = doll.name;
        doll.actor->tagName = doll.tag;
        doll.actor->crySide = doll.tears;
        doll.actor->fxBodyPoint = &object.GetTransform();
        // Comes after the last reference is set, so that nothing on the doll wakes up with a part
        // still missing.
        object.SetActive(true);
        return doll;
    }

    // Both dolls as the battle scene holds them: the player's passes its calls on to the opponent's.
    void MakeStage() {
        // Static values that outlast the test, set before Init so that the opponent's details are
        // in place when the dolls are initialised.
        ConfigGame::opponentName = "Rival";
        ConfigGame::opponentHair = "Hair/Hair07";
        opponent = MakeDoll<DollPkOpponent>("Opponent", {2.0f, 0.0f, 0.0f});
        player = MakeDoll<DollPKController>("Player", {-2.0f, 0.0f, 0.0f});
        player.actor->oppenent = opponent.actor;
        player.actor->Init();
        // One frame lets the components' start code run before a test looks at the stage.
        engine.Step(kFrame);
    }

    // Both dolls hidden, then brought in and walking.
    void StartWalk() {
        player.actor->Setup();
        player.actor->Active();
        StepSeconds(1.0f);
    }

    void StepSeconds(float seconds) { engine.StepSeconds(seconds, kFrame); }
    engine::AudioLog& Played() { return engine::AudioMixer::For(engine).Log(); }
    static int Plays(const engine::ParticleSystem* particles) { return particles->PlayCount(); }

    // Declared first and so destroyed last: the recorder below unregisters while the engine and
    // its dolls still exist.
    engine::Engine engine;
    // Built in place because it registers its own address. Being optional, it can be reset during
    // a test to leave the dolls without a battle.
    std::optional<RecordingBattle> battle{std::in_place};
    StageDoll player;
    StageDoll opponent;

private:
    void MakeAudio() {
        engine::GameObject& audio = engine.CreateObject("AudioManager");
        std::vector<SoundLibrary::SoundGroup> sounds;
        // Each group holds a single clip named like the group, so a sound in the audio log can be
        // matched by its group name. The music and ambient libraries stay empty.
        for (const char* name : {"ClothsUp_sfx", "Punch_sfx"}) sounds.push_back({name, {{name}}});
        audio.AddComponent<SoundLibrary>(sounds);
        audio.AddComponent<MusicLibrary>(std::vector<MusicLibrary::MusicGroup>{});
        audio.AddComponent<AmbientLibrary>(std::vector<AmbientLibrary::AmbientGroup>{});
        // Added after the three libraries, so they are already on the object when the manager
        // arrives.
        audio.AddComponent<AudioManager>();
    }
};
