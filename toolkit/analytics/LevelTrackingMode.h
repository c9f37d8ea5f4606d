/*
 * Lists the kinds of level and pairs each one with the text that is reported for it.
 */
#pragma once

#include <array>

#include "toolkit/common/EnumNames.h"

namespace NqToolKit {

// The kind of a level record; sent as its name.
enum class LevelTrackingMode {
    Normal = 0,
    Offer = 1,
    Challenge = 2,
    Hardcode = 3,
    Battle = 4,
    Online = 5,
    Special = 6,
    Easy = 7,
    PK = 8,
    Duet = 9,
    Competion = 10,
    Makeover = 11,
};

constexpr auto EnumNamesOf(LevelTrackingMode) {
    using E = LevelTrackingMode;
    // NqAnalytics::SetPropertyMode sends this text as the up_mode user property, so changing a
    // string changes the reported value and splits it from the data already collected.
    return std::array<EnumName<E>, 12>{{
        {E::Normal, "Normal"},
        {E::Offer, "Offer"},
        {E::Challenge, "Challenge"},
        {E::Hardcode, "Hardcode"},
        {E::Battle, "Battle"},
        {E::Online, "Online"},
        {E::Special, "Special"},
        {E::Easy, "Easy"},
        {E::PK, "PK"},
        {E::Duet, "Duet"},
        {E::Competion, "Competion"},
        {E::Makeover, "Makeover"},
    }};
}

}  // namespace NqToolKit
