#pragma once

#include <array>

#include "toolkit/common/EnumNames.h"

namespace NqToolKit {

// The outcome of one connection check.
enum class ConnectionResult {
    Working = 0,
    NetworkCardDisabled = 1,  // the device reports no network
    CannotReachInternet = 2,  // every probe failed
};

constexpr auto EnumNamesOf(ConnectionResult) {
    using E = ConnectionResult;
    return std::array<EnumName<E>, 3>{{
        {E::Working, "Working"},
        {E::NetworkCardDisabled, "NetworkCardDisabled"},
        {E::CannotReachInternet, "CannotReachInternet"},
    }};
}

}  // namespace NqToolKit
