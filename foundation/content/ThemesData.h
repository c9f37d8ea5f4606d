/*
 * Wraps the theme covers for JSON; a missing themes key gives an empty list.
 */
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/content/ThemeData.h"

// The theme covers.
struct ThemesData {
    std::vector<ThemeData> themes{};

    bool operator==(const ThemesData&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ThemesData, themes)
