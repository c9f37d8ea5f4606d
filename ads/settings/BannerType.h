#pragma once

#include <array>

#include "toolkit/common/EnumNames.h"

// Banner size kind.
enum class BannerType {
    None = 0,
    Banner = 1,
    SmartBanner = 2,
    Adaptive = 3,
};

constexpr auto EnumNamesOf(BannerType) {
    using E = BannerType;
    return std::array<NqToolKit::EnumName<E>, 4>{{
        {E::None, "None"},
        {E::Banner, "Banner"},
        {E::SmartBanner, "SmartBanner"},
        {E::Adaptive, "Adaptive"},
    }};
}
