#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/skeleton/EventData.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "foundation/content/AnimationType.h"

// What the scene wires into a doll's animator.
struct DollAnimatorFields {
    engine::WeakRef<engine::SkeletonAnimation> skeletonAnimation;
};

// The skeleton animations of a stage doll: one animation drawn from the group of each type, set on or
// queued behind a track (track 0 the body). An attack's hit event plays the punch and lands the hit.
class DollAnimator : public engine::Component, public DollAnimatorFields {
public:
    void Wire(const DollAnimatorFields& fields) { static_cast<DollAnimatorFields&>(*this) = fields; }

    std::vector<std::string> danceAnims{"Dance/Dance1", "Dance/Dance2",  "Dance/Dance3",  "Dance/Dance4",
                                        "Dance/Dance6", "Dance/Dance7",  "Dance/Dance9",  "Dance/Dance10",
                                        "Dance/Dance11", "Dance/Dance12"};
    std::vector<std::string> actionAnims{"Action/Kick", "Action/Punch"};
    std::vector<std::string> catwalkAnims{"Fashion_Catwalk/Walk_Handhip", "Fashion_Catwalk/Walk_Handup",
                                          "Fashion_Catwalk/Walk_Normal", "Fashion_Catwalk/Walk_Offshoulder2"};
    std::vector<std::string> poseAnims{
        "Main_Menu_Wait_Anim/Gym_WeightLift", "Main_Menu_Wait_Anim/pose_confident", "Main_Menu_Wait_Anim/pose_confuse",
        "Main_Menu_Wait_Anim/pose_cry",       "Main_Menu_Wait_Anim/pose_handclap",  "Main_Menu_Wait_Anim/pose_handheart",
        "Main_Menu_Wait_Anim/pose_happy",     "Main_Menu_Wait_Anim/pose_hi",        "Main_Menu_Wait_Anim/pose_selfie",
        "Main_Menu_Wait_Anim/pose_shy",       "Main_Menu_Wait_Anim/pose_waving",    "Main_Menu_Wait_Anim/pose_worry",
        "Main_Menu_Wait_Anim/Room_Asleep"};
    std::vector<std::string> runAnims{"Main_Menu_Wait_Anim/Park_Run", "Main_Menu_Wait_Anim/Park_Run2"};
    std::string idleAnim = "Gameplay/Idle";
    std::string loseAnim = "Gameplay/Lose";
    std::string switchOutfitAnim = "Gameplay/Switch_Outfit";
    // The stage doll's editor values, as the doll skeleton names them.
    std::string hitAnim = "Gameplay/Hit";
    std::string cryAnim = "Gameplay/Cry";
    std::string attackEventName = "hit";
    // Seconds of the last action animation set.
    float currentDuration = 0.0f;
    // The tears of the player's doll, which the cry animation shows whichever doll cries.
    engine::WeakRef<engine::GameObject> playerCrySide;

    void Start() override;
    void OnDestroy() override;

    void SetAnimation(AnimationType type, int trackIndex, bool loop);
    void AddAnimation(AnimationType type, int trackIndex, bool loop);
    void SetAnimation(int trackIndex, const std::string& animationName, bool loop);
    void SetPose(const std::string& animationName, bool loop);
    float GetDuration(const std::string& animationName) const;
    void HandleEvent(engine::TrackEntry& entry, const engine::EventData& event);
    // The tumble: the renderer falls over to the player's or the opponent's side.
    void Hit(bool isPlayer);
    void Freeze(bool freeze);

private:
    // The animation of the type; empty (logged) for a value outside the ten.
    std::string AnimationOf(AnimationType type) const;
    static std::string Draw(const std::vector<std::string>& names);
    void ShowPlayerCrySide() const;
    engine::AnimationState* State() const;
    engine::SkeletonRenderer* Renderer() const;
    void LogError(const std::string& message) const;

    int eventListener_ = -1;
};
