#pragma once

#include <vector>

#include "battle/flow/PickerInfo.h"

// The outfit picker as the battle opens it.
class IPopupPicker {
public:
    virtual ~IPopupPicker() = default;
    // May reorder the options in place; the opponent picks from the list as the picker leaves it.
    virtual void Setup(std::vector<PickerInfo>& infos) = 0;
    virtual void Show(bool usingBG) = 0;
};
