#pragma once

#include "battle/flow/IBattleScreen.h"

// The win or loss popup.
class IPopupEndGame : public virtual IBattleScreen {
public:
    virtual void ShowEndGamePopup(bool isWin) = 0;
};
