#pragma once

#include <array>

#include "toolkit/common/EnumNames.h"

namespace NqToolKit {

// Ad network; the member name is the network text of ad events, revenue reports and ad-order lists.
enum class SupportedAdvertisers {
    Admob = 0,
    AppLovin = 1,
};

constexpr auto EnumNamesOf(SupportedAdvertisers) {
    using E = SupportedAdvertisers;
    return std::array<NqToolKit::EnumName<E>, 2>{{
        {E::Admob, "Admob"},
        {E::AppLovin, "AppLovin"},
    }};
}

}  // namespace NqToolKit
