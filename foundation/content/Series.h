/*
 * Numbers the battle series and pairs each one with its name in a table that name lookups and
 * value lists run over.
 */
#pragma once

#include <array>

#include "foundation/core/EnumInfo.h"

// The battle series; stored by number, authored by name.
enum class Series : int {
    // Stored data holds these numbers, so a member keeps its number for good and a new series
    // takes an unused one, such as 14.
    Daily = 0,
    Job = 1,
    Sport = 2,
    National = 3,
    InLove = 4,
    Art = 5,
    FairyTale = 6,
    Movie = 7,
    Cosplay = 8,
    Christmas = 9,
    Halloween = 10,
    MissSport = 11,
    FabulousFashionStar = 12,
    MissBeach = 13
};

template <>
struct EnumInfo<Series> {
    // A new member needs a row here too, or its name cannot be parsed and listings miss it.
    static constexpr std::array members{
        EnumMember<Series>{Series::Daily, "Daily"},
        EnumMember<Series>{Series::Job, "Job"},
        EnumMember<Series>{Series::Sport, "Sport"},
        EnumMember<Series>{Series::National, "National"},
        EnumMember<Series>{Series::InLove, "InLove"},
        EnumMember<Series>{Series::Art, "Art"},
        EnumMember<Series>{Series::FairyTale, "FairyTale"},
        EnumMember<Series>{Series::Movie, "Movie"},
        EnumMember<Series>{Series::Cosplay, "Cosplay"},
        EnumMember<Series>{Series::Christmas, "Christmas"},
        EnumMember<Series>{Series::Halloween, "Halloween"},
        EnumMember<Series>{Series::MissSport, "MissSport"},
        EnumMember<Series>{Series::FabulousFashionStar, "FabulousFashionStar"},
        EnumMember<Series>{Series::MissBeach, "MissBeach"}};
};
