#pragma once

#include <functional>
#include <string>

#include "foundation/content/AnimationType.h"
#include "foundation/content/EquipmentType.h"
#include "foundation/content/TopicType.h"

namespace engine {
class Transform;
}

// What the battle asks of a doll actor on the stage. The player's actor passes its set-up,
// activation, freeze, unfreeze and stop on to the opponent's.
class IDollActor {
public:
    virtual ~IDollActor() = default;

    // Starting outfit, emoji hidden, name tag.
    virtual void Init() = 0;
    // Hidden at scale 0, not walking.
    virtual void Setup() = 0;
    // Comes in and starts walking.
    virtual void Active() = 0;
    // Slowed while a picker is open; the player's actor unfreezes after the duration.
    virtual void Freeze(float duration, TopicType topicType) = 0;
    virtual void UnFreeze(TopicType topicType) = 0;
    // Walking stops; the doll idles.
    virtual void StopAll() = 0;

    virtual void PlayAnimation(AnimationType type, int trackIndex, bool loop) = 0;
    // Queued behind the track's current animation.
    virtual void AddAnimation(AnimationType type, int trackIndex, bool loop) = 0;
    // The named animation on track 0, looped, with the pose effect.
    virtual void SetPose(const std::string& animationName) = 0;
    // The named animation on track 0, once.
    virtual void SetAttack(const std::string& animationName) = 0;
    // Seconds of the named animation in the skeleton data.
    virtual float GetDuration(const std::string& animationName) const = 0;

    virtual void Equip(const std::string& itemSkin, EquipmentType equipmentType, bool useEffect) = 0;
    virtual void TryOn(const std::string& itemSkin, EquipmentType equipmentType) = 0;
    // Drops the try-on: the committed outfit shows again.
    virtual void SetCurrentSkin() = 0;

    virtual void ShowEmoji() = 0;
    virtual void HideEmoji() = 0;
    // Hides the name tag for the judging.
    virtual void Judge() = 0;
    // The tumble.
    virtual void Hit() = 0;
    // Fades out.
    virtual void InActive() = 0;
    // Walks to the target's x and z in 1.5 s, then idles and runs the callback.
    virtual void OnPosing(engine::Transform& targetPoint, std::function<void()> callback) = 0;
    // Activates or deactivates the doll's object.
    virtual void SetDollActive(bool active) = 0;
};
