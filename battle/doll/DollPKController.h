#pragma once

#include <functional>
#include <string>

#include "battle/doll/CurrentSet.h"
#include "battle/doll/DollAnimator.h"
#include "battle/doll/DollEffect.h"
#include "battle/doll/DollMovement.h"
#include "battle/doll/EmojiGroup.h"
#include "battle/doll/MixAndMatchDoll.h"
#include "battle/flow/IPlayerDoll.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Label.h"
#include "foundation/content/AnimationType.h"
#include "foundation/content/Appropriateness.h"
#include "foundation/content/EquipmentType.h"
#include "foundation/content/TopicType.h"

class DollPKController;

// What the scene wires into a stage doll's actor.
struct DollPKControllerFields {
    engine::WeakRef<engine::Label> playerName;
    engine::WeakRef<engine::GameObject> tagName;
    engine::WeakRef<engine::GameObject> crySide;
    engine::WeakRef<engine::GameObject> winLight;
    engine::WeakRef<engine::Transform> fxBodyPoint;
    engine::WeakRef<engine::Transform> fxFacePoint;
    // The actor that receives the forwarded calls; set on the player's doll only.
    engine::WeakRef<DollPKController> oppenent;
};

// The player's doll on the battle stage, the actor the battle talks to. It passes its set-up,
// activation, freeze, unfreeze and stop on to the opponent's actor, so the battle mostly speaks to it alone.
class DollPKController : public engine::Component, public IPlayerDoll, public DollPKControllerFields {
public:
    engine::WeakRef<DollMovement> _dollMovement;
    engine::WeakRef<DollAnimator> _dollAnimator;
    engine::WeakRef<MixAndMatchDoll> _mixAndMatchDoll;
    engine::WeakRef<EmojiGroup> _emojiGroup;
    engine::WeakRef<DollEffect> _dollEffect;
    CurrentSet _currentSet;
    engine::Vector3 oringinalScale = engine::Vector3::One();

    void Wire(const DollPKControllerFields& fields) { static_cast<DollPKControllerFields&>(*this) = fields; }

    // The tears and the winner's light start hidden.
    void OnCreate() override;

    virtual void GetComponents();
    virtual void LoadCurrentSetAndEquips();
    // Brings the doll in and starts its walk.
    void Active() override;
    // Hidden at scale 0, not walking.
    void Setup() override;
    // Slowed down for `duration`, then unfrozen for the topic.
    void Freeze(float duration, TopicType topicType) override;
    void UnFreeze(TopicType topicType) override;
    void PlayAnimation(AnimationType type, int trackIndex, bool loop) override;
    virtual void PlayAnimation(int trackIndex, const std::string& animationName, bool loop);
    void AddAnimation(AnimationType type, int trackIndex, bool loop) override;
    // Puts the piece on half a second later; the player's doll notes it in the battle's outfit at once.
    void Equip(const std::string& itemSkin, EquipmentType equipmentType, bool useEffect) override;
    void TryOn(const std::string& itemSkin, EquipmentType equipmentType) override;
    // Drops a try-on: the committed outfit shows again.
    void SetCurrentSkin() override;
    void StopAll() override;
    virtual void StopMove(AnimationType type);
    // Walks to the target's x and z in 1.5 s, then idles and calls back.
    void OnPosing(engine::Transform& targetPoint, std::function<void()> callback) override;
    // The tumble.
    void Hit() override;

    void Init() override;
    void ActiveMovement();
    // Fades the doll out (the loser).
    void InActive() override;
    void PlayEffectText(Appropriateness appropriateness) override;
    void ShowWinLight() override;
    void ShowEmoji() override;
    void HideEmoji() override;
    void SetPose(const std::string& animationName) override;
    void SetAttack(const std::string& animationName) override;
    void Idle();
    // Hides the name tag for the judging.
    void Judge() override;
    float GetDuration(const std::string& animationName) const override;
    float GetActionDuration() const;
    void SortingLayerUI();
    void SetDollActive(bool active) override;

    // Seconds from an equip to the piece showing, of the coming in, and from there to the walk.
    static constexpr float SkinDelay = 0.5f;
    static constexpr float ComeInDuration = 0.5f;
    static constexpr float WalkDelay = 0.5f;

    // Runs the action on this actor after a delay of game time, unless it has gone by then.
    void Later(float seconds, std::function<void(DollPKController&)> action);
    void StartCatwalk();

protected:
    // Tweens the walking speed and the animation speed to a frozen or a walking pace.
    void SlowDown();
    void SpeedUp();
    void PlaySwitchOutfitEffect();
    // Hands the player's tears to both dolls' animators; the opponent has none to hand.
    virtual void ShareCrySide();
    // The outfit puts the piece on, and commits it, after the equip delay.
    void PutOnLater(const std::string& itemSkin, EquipmentType equipmentType);
    void Report(const std::string& message) const;
    template <typename T>
    T* Need(const engine::WeakRef<T>& reference, const char* what) const {
        if (T* found = reference.Get()) return found;
        Report(std::string("No ") + what + " on " + GetGameObject().Name());
        return nullptr;
    }
};
