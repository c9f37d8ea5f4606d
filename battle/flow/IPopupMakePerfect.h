#pragma once

#include "battle/flow/IBattleScreen.h"

// The make-perfect offer with its timer.
class IPopupMakePerfect : public virtual IBattleScreen {
public:
    virtual void ShowPopupPopupMakePerfect() = 0;
};
