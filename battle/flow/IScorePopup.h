#pragma once

#include "battle/flow/IBattleScreen.h"

// The popup that shows one side's three judge marks.
class IScorePopup : public virtual IBattleScreen {
public:
    virtual void ShowScore(int score1, int score2, int score3) = 0;
    // Says whose marks are shown: the player's or the opponent's.
    virtual void ShowWhose(bool isPlayer) = 0;
};
