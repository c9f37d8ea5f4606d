/*
 * Lists the doll animation groups and pairs each value with its spelling, so generic enum code can
 * go between value and name.
 */
#pragma once

#include <array>

#include "foundation/core/EnumInfo.h"

// The doll animation group; data files spell members by name.
enum class AnimationType : int {
    Dance = 0,
    Action = 1,
    Catwalk = 2,
    Pose = 3,
    Run = 4,
    Idle = 5,
    Lose = 6,
    SwitchOutfit = 7,
    Hit = 8,
    Cry = 9
};

template <>
struct EnumInfo<AnimationType> {
    // The array takes its length from its entries, so an enumerator added above without an entry
    // here still compiles but is absent from the table.
    static constexpr std::array members{
        EnumMember<AnimationType>{AnimationType::Dance, "Dance"},
        EnumMember<AnimationType>{AnimationType::Action, "Action"},
        EnumMember<AnimationType>{AnimationType::Catwalk, "Catwalk"},
        EnumMember<AnimationType>{AnimationType::Pose, "Pose"},
        EnumMember<AnimationType>{AnimationType::Run, "Run"},
        EnumMember<AnimationType>{AnimationType::Idle, "Idle"},
        EnumMember<AnimationType>{AnimationType::Lose, "Lose"},
        EnumMember<AnimationType>{AnimationType::SwitchOutfit, "SwitchOutfit"},
        EnumMember<AnimationType>{AnimationType::Hit, "Hit"},
        EnumMember<AnimationType>{AnimationType::Cry, "Cry"}};
};
