#pragma once

#include "battle/flow/IBattleScreen.h"

// The rank screen with its EXP bar.
class IPupupUnlockRank : public virtual IBattleScreen {
public:
    virtual void AddExp(int additional) = 0;
};
