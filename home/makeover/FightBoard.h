#pragma once

#include "foundation/content/AttackData.h"
#include "home/makeover/CardBoard.h"
#include "home/makeover/ItemFight.h"

namespace SelfCare {

// The fight board of the makeover.
class FightBoard : public CardBoard<ItemFight, AttackData> {
public:
    // Lays out the board's cards in rows on the page.
    static FightBoard& Build(engine::Transform& page, int cards);

protected:
    std::vector<AttackData> Records() const override;
};

}  // namespace SelfCare
