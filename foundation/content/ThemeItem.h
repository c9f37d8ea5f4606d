#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/content/ThemeItemType.h"
#include "foundation/core/EnumJson.h"

// One allowed set of battle themes; the first three are the themes of a battle.
struct ThemeItem {
    std::vector<ThemeItemType> data{};

    bool operator==(const ThemeItem&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ThemeItem, data)
