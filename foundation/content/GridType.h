#pragma once

#include <array>

#include "foundation/core/EnumInfo.h"

// The makeover board; data files spell members by name.
enum class GridType : int {
    Pose = 0,
    Attack = 1
};

template <>
struct EnumInfo<GridType> {
    static constexpr std::array members{
        EnumMember<GridType>{GridType::Pose, "Pose"},
        EnumMember<GridType>{GridType::Attack, "Attack"}};
};
