#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/content/ThemeItemType.h"
#include "foundation/core/EnumJson.h"

// Authoring: item ids grouped by theme.
struct SkinGroup {
    ThemeItemType theme = ThemeItemType::None;
    std::vector<int> skinsId{};

    // A uniformly random id; an empty group logs an error and gives 0.
    int GetRandomSkin() const;

    bool operator==(const SkinGroup&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SkinGroup, theme, skinsId)
