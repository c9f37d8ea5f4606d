#pragma once

#include "battle/flow/IBattleScreen.h"
#include "battle/popups/BattlePopup.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

// The coin reward of a new rank, doubled for a video.
class PopupRewardRanking : public BattlePopup<IBattleScreen> {
public:
    static constexpr const char* VideoPlacement = "video_ranking_point";
    static constexpr float OkDelay = 2.0f;

    engine::WeakRef<engine::Button> okButton;
    engine::WeakRef<engine::Button> x2Button;
    engine::WeakRef<engine::Label> rewardTMP;
    engine::WeakRef<engine::ParticleSystem> coinFx;

    void Show(bool usingBG) override;
    void Hide() override;

    int Reward() const { return _reward; }

    static PopupRewardRanking& Build(engine::Transform& parent);

private:
    // The new theme, or where its get button leads when the rank grants none.
    static void Next();

    int _reward = 0;
};
