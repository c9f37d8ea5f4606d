/*
 * Names the user properties that NqAnalytics sets on Firebase: up_level and up_mode for play,
 * day_count and session_count for activity, with values such as "level_5" or "day_3".
 */
#pragma once

#include <array>

#include "toolkit/common/EnumNames.h"

namespace NqToolKit {

// User property names.
enum class LevelTrackingProperty {
    up_level = 0,
    up_mode = 1,
    day_count = 2,
    session_count = 3,
};

constexpr auto EnumNamesOf(LevelTrackingProperty) {
    using E = LevelTrackingProperty;
    return std::array<EnumName<E>, 4>{{
        {E::up_level, "up_level"},
        {E::up_mode, "up_mode"},
        {E::day_count, "day_count"},
        {E::session_count, "session_count"},
    }};
}

}  // namespace NqToolKit
