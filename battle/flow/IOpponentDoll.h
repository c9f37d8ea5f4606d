#pragma once

#include <vector>

#include "battle/flow/SuitSet.h"

// What the battle asks of the opponent's doll actor.
class IOpponentDoll {
public:
    virtual ~IOpponentDoll() = default;
    // Puts on every piece, in order.
    virtual void AIEquip(const std::vector<SuitSet>& skins) = 0;
};
