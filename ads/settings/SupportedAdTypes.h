#pragma once

#include <array>

#include "toolkit/common/EnumNames.h"

// Ad type; the member name is the ad-type text of revenue reports.
enum class SupportedAdTypes {
    None = 0,
    Banner = 1,
    Interstitial = 2,
    Rewarded = 3,
    AppOpen = 4,
    Native = 5,
    MREC = 6,
};

constexpr auto EnumNamesOf(SupportedAdTypes) {
    using E = SupportedAdTypes;
    return std::array<NqToolKit::EnumName<E>, 7>{{
        {E::None, "None"},
        {E::Banner, "Banner"},
        {E::Interstitial, "Interstitial"},
        {E::Rewarded, "Rewarded"},
        {E::AppOpen, "AppOpen"},
        {E::Native, "Native"},
        {E::MREC, "MREC"},
    }};
}
