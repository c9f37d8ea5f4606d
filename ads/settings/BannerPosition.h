#pragma once

#include <array>

#include "toolkit/common/EnumNames.h"

// Banner anchor.
enum class BannerPosition {
    Top = 0,
    Bottom = 1,
};

constexpr auto EnumNamesOf(BannerPosition) {
    using E = BannerPosition;
    return std::array<NqToolKit::EnumName<E>, 2>{{
        {E::Top, "Top"},
        {E::Bottom, "Bottom"},
    }};
}
