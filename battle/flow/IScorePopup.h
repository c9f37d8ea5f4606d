#pragma once

#include "battle/flow/IBattleScreen.h"

// The popup that shows one side's three judge marks.
class IScorePopup : public virtual IBattleScreen {
public:
    virtual void ShowScore(int score1, int score2, int score3) = 0;
};
