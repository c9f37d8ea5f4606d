#pragma once

#include <vector>

#include "battle/flow/IBattleScreen.h"
#include "battle/popups/BattlePopup.h"
#include "battle/progression/Milestone.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

// The ranks ladder, highest at the top, scrolled to the next rank to reach.
class PopupRankProcess : public BattlePopup<IBattleScreen> {
public:
    static constexpr const char* NewBattlePlacement = "inter_achievement_continue";
    static constexpr float RungHeight = 240.0f;

    engine::WeakRef<engine::RectTransform> content;
    engine::WeakRef<engine::Button> closeButton;
    engine::WeakRef<engine::Button> newBattleButton;
    engine::WeakRef<engine::ScrollRect> scrollRect;

    void Start() override;
    void Show(bool usingBG) override;
    // Back to the rank screen.
    void Hide() override;
    void LoadData();
    void SpawnRank();
    void DestroyAllChildren();

    const std::vector<RankData>& Ranks() const { return _listRank; }
    // The position the ladder scrolls to for the current rank.
    float ScrollTarget() const;

    static PopupRankProcess& Build(engine::Transform& parent);

private:
    void Bind();
    void Scroll();

    engine::WeakRef<engine::RectTransform> _transform;
    std::vector<RankData> _listRank;
    bool _bound = false;
};
