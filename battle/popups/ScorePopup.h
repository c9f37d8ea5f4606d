#pragma once

#include <array>

#include "battle/flow/IScorePopup.h"
#include "battle/popups/BattlePopup.h"
#include "engine/ui/Label.h"

// One side's three judge marks.
class ScorePopup : public BattlePopup<IScorePopup> {
public:
    std::array<engine::WeakRef<engine::Label>, 3> scores;

    void ShowScore(int score1, int score2, int score3) override;
    // For the view's animation.
    void PlaySound();

    static ScorePopup& Build(engine::Transform& parent);
};
