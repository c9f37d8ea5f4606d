/*
 * Ties each counter key to the text it is stored under; changing a text would lose the counts
 * already stored.
 */
#pragma once

#include <array>

#include "toolkit/common/EnumNames.h"

namespace NqToolKit {

// Stored keys of the toolkit's counters.
enum class NqDataKeyName {
    nqkey_totalLevelcompleted = 0,
    nqkey_totalAdInterView = 1,
    nqkey_totalAdVideoView = 2,
};

constexpr auto EnumNamesOf(NqDataKeyName) {
    using E = NqDataKeyName;
    // The size must grow with each new key.
    return std::array<EnumName<E>, 3>{{
        {E::nqkey_totalLevelcompleted, "nqkey_totalLevelcompleted"},
        {E::nqkey_totalAdInterView, "nqkey_totalAdInterView"},
        {E::nqkey_totalAdVideoView, "nqkey_totalAdVideoView"},
    }};
}

}  // namespace NqToolKit
