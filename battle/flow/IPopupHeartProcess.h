#pragma once

#include "battle/flow/IBattleScreen.h"

// The hearts of a won battle toward the next city.
class IPopupHeartProcess : public virtual IBattleScreen {
public:
    virtual void AddHeart(int heartAmount) = 0;
};
