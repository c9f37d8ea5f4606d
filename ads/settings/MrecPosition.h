#pragma once

#include <array>

#include "toolkit/common/EnumNames.h"

// Medium-rectangle anchor.
enum class MrecPosition {
    BottomCenter = 0,
    TopCenter = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Centered = 6,
    CenterLeft = 7,
    CenterRight = 8,
};

constexpr auto EnumNamesOf(MrecPosition) {
    using E = MrecPosition;
    return std::array<NqToolKit::EnumName<E>, 9>{{
        {E::BottomCenter, "BottomCenter"},
        {E::TopCenter, "TopCenter"},
        {E::TopLeft, "TopLeft"},
        {E::TopRight, "TopRight"},
        {E::BottomLeft, "BottomLeft"},
        {E::BottomRight, "BottomRight"},
        {E::Centered, "Centered"},
        {E::CenterLeft, "CenterLeft"},
        {E::CenterRight, "CenterRight"},
    }};
}
