/*
 * Describes one rank by the experience it asks, its rewards and its icon names, and reads and
 * writes it as JSON; a key left out takes the field's default, so an entry without rankType reads
 * as Beginner.
 */
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "foundation/content/RankType.h"
#include "foundation/content/ThemeItemType.h"
#include "foundation/core/EnumJson.h"

// One step of the rank ladder.
struct RankData {
    RankType rankType = RankType::Beginner;
    int expRequired = 0;
    int coinReward = 0;
    ThemeItemType themesReward = ThemeItemType::None;
    std::string rankIcon{};
    std::string rankIconOff{};
    std::string crownIcon{};
    std::string crownRankIconOff{};

    bool operator==(const RankData&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RankData, rankType, expRequired, coinReward, themesReward, rankIcon, rankIconOff, crownIcon, crownRankIconOff)
