#pragma once

#include "battle/flow/IBattleScreen.h"

// The find-opponent screen that leads into the next battle and gives way once it is set up.
class IFindOpponentScreen : public virtual IBattleScreen {
public:
    // A one-shot request read by the next Show: false fights the same opponent again.
    virtual void SetRandomOpponent(bool randomOpponent) = 0;
};
