#pragma once

#include <vector>

#include "battle/flow/IDollActor.h"
#include "battle/flow/SuitSet.h"

// What the battle asks of the opponent's doll actor.
class IOpponentDoll : public virtual IDollActor {
public:
    // Puts on every piece, in order.
    virtual void AIEquip(const std::vector<SuitSet>& skins) = 0;
};
