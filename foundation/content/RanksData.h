#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/content/RankData.h"

// The rank ladder in rank order, from Beginner to the LastRank marker.
struct RanksData {
    std::vector<RankData> ranksData{};

    // Authoring: the entries above the given rank, highest first.
    std::vector<RankData> GetRanksAfter(RankType rankType) const;

    bool operator==(const RanksData&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RanksData, ranksData)
