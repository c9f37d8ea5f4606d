#pragma once

#include "battle/flow/IBattleScreen.h"

// The theme banner at the start of a battle.
class IPopupShowBannerCity : public virtual IBattleScreen {
public:
    // The theme can no longer be changed.
    virtual void HideChangeButton() = 0;
};
