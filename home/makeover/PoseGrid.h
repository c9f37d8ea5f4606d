#pragma once

#include "foundation/content/PoseData.h"
#include "home/makeover/CardBoard.h"
#include "home/makeover/ItemPose.h"

namespace SelfCare {

// The pose board of the makeover.
class PoseGrid : public CardBoard<ItemPose, PoseData> {
public:
    // Lays out the board's cards in rows on the page.
    static PoseGrid& Build(engine::Transform& page, int cards);

protected:
    std::vector<PoseData> Records() const override;
};

}  // namespace SelfCare
