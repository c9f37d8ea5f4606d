/*
 * Wraps the attack list as one JSON object; an absent "attacks" key leaves it empty.
 */
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/content/AttackData.h"

// Every attack.
struct AttacksData {
    std::vector<AttackData> attacks{};

    bool operator==(const AttacksData&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AttacksData, attacks)
