#pragma once

#include <array>

#include "toolkit/common/EnumNames.h"

// Consent state, stored as its number; a missing key reads Unset.
enum class UserConsent {
    Unset = 0,
    Accept = 1,
    Deny = 2,
};

constexpr auto EnumNamesOf(UserConsent) {
    using E = UserConsent;
    return std::array<NqToolKit::EnumName<E>, 3>{{
        {E::Unset, "Unset"},
        {E::Accept, "Accept"},
        {E::Deny, "Deny"},
    }};
}
