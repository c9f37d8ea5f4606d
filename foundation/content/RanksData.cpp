/*
 * Filters the ladder from back to front; a list in ascending order comes out highest first.
 */
#include "foundation/content/RanksData.h"

std::vector<RankData> RanksData::GetRanksAfter(RankType rankType) const {
    std::vector<RankData> after;
    for (auto it = ranksData.rbegin(); it != ranksData.rend(); ++it) {
        if (static_cast<int>(it->rankType) > static_cast<int>(rankType)) after.push_back(*it);
    }
    return after;
}
