#pragma once

#include <vector>

#include "battle/flow/IBattleScreen.h"
#include "battle/flow/PickerInfo.h"

// The outfit picker as the battle opens it.
class IPopupPicker : public virtual IBattleScreen {
public:
    // May reorder the options in place; the opponent picks from the list as the picker leaves it.
    virtual void Setup(std::vector<PickerInfo>& infos) = 0;
};
