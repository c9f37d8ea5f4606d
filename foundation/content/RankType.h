#pragma once

#include <array>

#include "foundation/core/EnumInfo.h"

// The rank ladder; LastRank marks its end and Queen is the highest rank held; stored and authored by member name.
enum class RankType : int {
    Beginner = 1,
    Trainee = 2,
    Contestant = 3,
    Stylist = 4,
    Master = 5,
    Icon = 6,
    Idol = 7,
    Star = 8,
    Queen = 9,
    LastRank = 10
};

template <>
struct EnumInfo<RankType> {
    static constexpr std::array members{
        EnumMember<RankType>{RankType::Beginner, "Beginner"},
        EnumMember<RankType>{RankType::Trainee, "Trainee"},
        EnumMember<RankType>{RankType::Contestant, "Contestant"},
        EnumMember<RankType>{RankType::Stylist, "Stylist"},
        EnumMember<RankType>{RankType::Master, "Master"},
        EnumMember<RankType>{RankType::Icon, "Icon"},
        EnumMember<RankType>{RankType::Idol, "Idol"},
        EnumMember<RankType>{RankType::Star, "Star"},
        EnumMember<RankType>{RankType::Queen, "Queen"},
        EnumMember<RankType>{RankType::LastRank, "LastRank"}};
};
