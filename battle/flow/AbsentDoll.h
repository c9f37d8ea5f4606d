/*
 * Implements both doll interfaces with calls that do nothing, so the battle can talk to a missing
 * doll without testing for it. Two calls still answer: a duration is 0, and posing runs its
 * callback. The class holds no state, so one instance can stand in for both sides at once.
 */
#pragma once

#include "battle/flow/IOpponentDoll.h"
#include "battle/flow/IPlayerDoll.h"

// Stands in for a doll actor the scene lacks, so the battle goes on around it.
class AbsentDoll final : public IPlayerDoll, public IOpponentDoll {
public:
    static AbsentDoll& Shared();

    void Init() override {}
    void Setup() override {}
    void Active() override {}
    void Freeze(float, TopicType) override {}
    void UnFreeze(TopicType) override {}
    void StopAll() override {}
    void PlayAnimation(AnimationType, int, bool) override {}
    void AddAnimation(AnimationType, int, bool) override {}
    void SetPose(const std::string&) override {}
    void SetAttack(const std::string&) override {}
    // Zero length, so a wait based on it adds no time.
    float GetDuration(const std::string&) const override { return 0.0f; }
    void Equip(const std::string&, EquipmentType, bool) override {}
    void TryOn(const std::string&, EquipmentType) override {}
    void SetCurrentSkin() override {}
    void ShowEmoji() override {}
    void HideEmoji() override {}
    void Judge() override {}
    void Hit() override {}
    void InActive() override {}
    // The walk ends at once.
    void OnPosing(engine::Transform&, std::function<void()> callback) override {
        // Runs before OnPosing returns, not on a later frame. An empty function is skipped, since
        // calling one would throw.
        if (callback) callback();
    }
    void SetDollActive(bool) override {}
    void PlayEffectText(Appropriateness) override {}
    void AIEquip(const std::vector<SuitSet>&) override {}
};
