/*
 * Pairs a theme with its cover name for JSON; an entry without a theme key reads as None.
 */
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "foundation/content/ThemeItemType.h"
#include "foundation/core/EnumJson.h"

// A theme and its cover picture.
struct ThemeData {
    ThemeItemType theme = ThemeItemType::None;
    std::string cover{};

    bool operator==(const ThemeData&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ThemeData, theme, cover)
