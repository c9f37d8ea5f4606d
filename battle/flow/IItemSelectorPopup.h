#pragma once

#include <vector>

#include "battle/flow/IBattleScreen.h"
#include "battle/flow/ItemSelectorInfo.h"

// The pose or the attack selector.
class IItemSelectorPopup : public virtual IBattleScreen {
public:
    // May shuffle the entries in place.
    virtual void Setup(std::vector<ItemSelectorInfo>& infos) = 0;
};
