/*
 * Wraps the item groups as one JSON record; an absent key leaves the list empty.
 */
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/content/SkinGroup.h"

// Authoring: the wardrobe's item groups.
struct DollSkinGroup {
    std::vector<SkinGroup> skinGroups{};

    bool operator==(const DollSkinGroup&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DollSkinGroup, skinGroups)
