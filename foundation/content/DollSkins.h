#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/content/DollSkin.h"

// The whole wardrobe, in authoring order: the order of every wardrobe list.
struct DollSkins {
    std::vector<DollSkin> dollSkins{};

    bool operator==(const DollSkins&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DollSkins, dollSkins)
