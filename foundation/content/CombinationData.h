#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/content/ThemeItem.h"

// The allowed theme sets of a battle.
struct CombinationData {
    std::vector<ThemeItem> combination{};

    // Authoring: appends a set that is not listed yet.
    void Add(const ThemeItem& item);
    void Clear();

    bool operator==(const CombinationData&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CombinationData, combination)
