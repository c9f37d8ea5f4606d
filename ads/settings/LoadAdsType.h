#pragma once

#include <array>

#include "toolkit/common/EnumNames.h"

// Whether the adapters load every ad type at start-up or wait for the manual-load event for the types flagged manual.
enum class LoadAdsType {
    Automatic = 0,
    Manual = 1,
};

constexpr auto EnumNamesOf(LoadAdsType) {
    using E = LoadAdsType;
    return std::array<NqToolKit::EnumName<E>, 2>{{
        {E::Automatic, "Automatic"},
        {E::Manual, "Manual"},
    }};
}
