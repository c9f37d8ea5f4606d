#pragma once

#include <functional>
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

// Recording stand-ins for the battle's actors, panels and popups.

struct FakePlayerDoll : IPlayerDoll {
    std::vector<Appropriateness> effects;
    int stops = 0;
    void PlayEffectText(Appropriateness appropriateness) override { effects.push_back(appropriateness); }
    void StopAll() override { ++stops; }
};

struct FakeOpponentDoll : IOpponentDoll {
    std::vector<std::vector<SuitSet>> equips;
    void AIEquip(const std::vector<SuitSet>& skins) override { equips.push_back(skins); }
};

struct FakeLiveStream : ILiveStreamPanel {
    std::vector<int> likes;
    int textLoads = 0;
    void IncreaseLikes(int like) override { likes.push_back(like); }
    void LoadText() override { ++textLoads; }
};

struct FakePopupPicker : IPopupPicker {
    std::vector<std::vector<PickerInfo>> setups;
    std::vector<bool> shows;
    // Stands for the picker's own reordering of the list it is given.
    std::function<void(std::vector<PickerInfo>&)> reorder;
    void Setup(std::vector<PickerInfo>& infos) override {
        if (reorder) reorder(infos);
        setups.push_back(infos);
    }
    void Show(bool usingBG) override { shows.push_back(usingBG); }
};

struct FakeScorePopup : IScorePopup {
    std::vector<std::vector<int>> shown;
    int hides = 0;
    void ShowScore(int score1, int score2, int score3) override { shown.push_back({score1, score2, score3}); }
    void Hide() override { ++hides; }
};

struct FakeCatwalkHost : ICatwalkHost {
    std::optional<float> dollZ;
    std::vector<TopicType> pickers;
    int stops = 0;
    int completes = 0;
    std::optional<float> DollPlayerZ() const override { return dollZ; }
    void ShowPopupPicker(TopicType topicType) override { pickers.push_back(topicType); }
    void StopAll() override { ++stops; }
    void PlayerCompleteCatwalk() override { ++completes; }
};
