/*
 * Lets a test run the battle flow without real dolls or screens. Commands are appended to vectors
 * or counted, and the test reads them afterwards; answers to queries come from public fields that
 * the test fills beforehand. The doll fakes share their recording through FakeDoll and the panels
 * through FakeScreen, and nothing here takes time to finish.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/flow/ICatwalkHost.h"
#include "battle/flow/ILiveStreamPanel.h"
#include "battle/flow/IOpponentDoll.h"
#include "battle/flow/IPlayerDoll.h"
#include "battle/flow/IPopupPicker.h"
#include "battle/flow/IScorePopup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/core/EnumInfo.h"

// Recording stand-ins for the battle's actors, panels and popups.

// Records every call as one line, e.g. "PlayAnimation Idle 0 loop"; OnPosing completes at once
// unless holdPosing is set, when the callback waits in pendingPosing.
struct FakeDoll : virtual IDollActor {
    std::vector<std::string> calls;
    bool holdPosing = false;
    // The test invokes this itself to end the pose. A second held call replaces the first
    // callback.
    std::function<void()> pendingPosing;
    std::map<std::string, float> durations;

    // Compares whole lines, so "Equip Top/Top04 Top" does not count a call recorded as "Equip
    // Top/Top04 Top fx".
    int Count(const std::string& call) const { return static_cast<int>(std::ranges::count(calls, call)); }
    bool Has(const std::string& call) const { return Count(call) > 0; }

    void Init() override { calls.push_back("Init"); }
    void Setup() override { calls.push_back("Setup"); }
    void Active() override { calls.push_back("Active"); }
    void Freeze(float duration, TopicType topicType) override {
        // The cast drops the fraction: 2.9 s on Top is recorded as "Freeze 2 Top".
        calls.push_back("Freeze " + std::to_string(static_cast<int>(duration)) + " " + Name(topicType));
    }
    void UnFreeze(TopicType topicType) override { calls.push_back("UnFreeze " + Name(topicType)); }
    void StopAll() override { calls.push_back("StopAll"); }
    void PlayAnimation(AnimationType type, int trackIndex, bool loop) override {
        calls.push_back("PlayAnimation " + Name(type) + " " + std::to_string(trackIndex) + (loop ? " loop" : " once"));
    }
    void AddAnimation(AnimationType type, int trackIndex, bool loop) override {
        calls.push_back("AddAnimation " + Name(type) + " " + std::to_string(trackIndex) + (loop ? " loop" : " once"));
    }
    void SetPose(const std::string& animationName) override { calls.push_back("SetPose " + animationName); }
    void SetAttack(const std::string& animationName) override { calls.push_back("SetAttack " + animationName); }
    // A query, so it leaves no line in calls. A name missing from durations lasts 1 s.
    float GetDuration(const std::string& animationName) const override {
        const auto found = durations.find(animationName);
        return found == durations.end() ? 1.0f : found->second;
    }
    void Equip(const std::string& itemSkin, EquipmentType equipmentType, bool useEffect) override {
        calls.push_back("Equip " + itemSkin + " " + Name(equipmentType) + (useEffect ? " fx" : ""));
    }
    void TryOn(const std::string& itemSkin, EquipmentType equipmentType) override {
        calls.push_back("TryOn " + itemSkin + " " + Name(equipmentType));
    }
    void SetCurrentSkin() override { calls.push_back("SetCurrentSkin"); }
    void ShowEmoji() override { calls.push_back("ShowEmoji"); }
    void HideEmoji() override { calls.push_back("HideEmoji"); }
    void Judge() override { calls.push_back("Judge"); }
    void Hit() override { calls.push_back("Hit"); }
    void InActive() override { calls.push_back("InActive"); }
    // When not held, the callback runs inside this call, so whatever it triggers is recorded
    // before the caller's next statement. The held branch stores even an empty callback, and
    // invoking an empty std::function throws.
    void OnPosing(engine::Transform& targetPoint, std::function<void()> callback) override {
        calls.push_back("OnPosing " + targetPoint.GetGameObject().Name());
        if (holdPosing) {
            pendingPosing = std::move(callback);
        } else if (callback) {
            callback();
        }
    }
    void SetDollActive(bool active) override { calls.push_back(active ? "SetDollActive on" : "SetDollActive off"); }

    template <typename E>
    static std::string Name(E value) {
        return std::string(EnumName(value));
    }
};

// IDollActor is a virtual base of FakeDoll, so an interface that also inherits it virtually shares
// the one base object, and FakeDoll's overrides serve both paths.
struct FakePlayerDoll : FakeDoll, IPlayerDoll {
    // Kept apart from calls, so the order between an effect text and other doll calls is not
    // recorded.
    std::vector<Appropriateness> effects;
    void PlayEffectText(Appropriateness appropriateness) override { effects.push_back(appropriateness); }
};

struct FakeOpponentDoll : FakeDoll, IOpponentDoll {
    // One entry for each AIEquip call, holding a copy of the whole list, so a test can check both
    // the number of calls and their contents.
    std::vector<std::vector<SuitSet>> equips;
    void AIEquip(const std::vector<SuitSet>& skins) override { equips.push_back(skins); }
};

// Records how the hub shows and hides a screen; active follows them.
struct FakeScreen : virtual IBattleScreen {
    // One entry per Show with its usingBG value, so the size is also the number of calls.
    std::vector<bool> shows;
    int hides = 0;
    int hideViews = 0;
    int actives = 0;
    bool active = false;
    void Show(bool usingBG) override {
        shows.push_back(usingBG);
        active = true;
    }
    void Hide() override {
        ++hides;
        active = false;
    }
    // Counted apart from Hide, so a test can tell which of the two closed the screen although both
    // clear active.
    void HideView() override {
        ++hideViews;
        active = false;
    }
    // Turns the screen on without adding to shows, which keeps it distinguishable from Show.
    void Active() override {
        ++actives;
        active = true;
    }
    bool IsActive() const override { return active; }
};

struct FakeLiveStream : FakeScreen, ILiveStreamPanel {
    std::vector<int> likes;
    int textLoads = 0;
    int currentLike = 0;
    // Only logs the increment; currentLike stays as the test set it, so CurrentLike does not
    // follow these calls.
    void IncreaseLikes(int like) override { likes.push_back(like); }
    void LoadText() override { ++textLoads; }
    int CurrentLike() const override { return currentLike; }
};

struct FakePopupPicker : FakeScreen, IPopupPicker {
    std::vector<std::vector<PickerInfo>> setups;
    // Stands for the picker's own reordering of the list it is given.
    std::function<void(std::vector<PickerInfo>&)> reorder;
    void Setup(std::vector<PickerInfo>& infos) override {
        // Runs before the copy, so setups holds the final order. The list is a reference, so the
        // caller sees the reordering too.
        if (reorder) reorder(infos);
        setups.push_back(infos);
    }
};

struct FakeScorePopup : FakeScreen, IScorePopup {
    std::vector<std::vector<int>> shown;
    std::vector<bool> whose;  // true: the player's
    void ShowScore(int score1, int score2, int score3) override { shown.push_back({score1, score2, score3}); }
    void ShowWhose(bool isPlayer) override { whose.push_back(isPlayer); }
};

struct FakeCatwalkHost : ICatwalkHost {
    // Empty until a test sets it, which makes DollPlayerZ report no position.
    std::optional<float> dollZ;
    std::vector<TopicType> pickers;
    int stops = 0;
    int completes = 0;
    std::optional<float> DollPlayerZ() const override { return dollZ; }
    void ShowPopupPicker(TopicType topicType) override { pickers.push_back(topicType); }
    void StopAll() override { ++stops; }
    void PlayerCompleteCatwalk() override { ++completes; }
};
