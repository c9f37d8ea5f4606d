#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "foundation/content/TopicType.h"
#include "foundation/core/EnumJson.h"

// The hair of a ready outfit, with the hat that goes with it.
struct HairPosition {
    TopicType position = TopicType::None;
    std::string preview{};
    std::string hairArmor{};
    std::string hatArmor{};

    bool operator==(const HairPosition&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HairPosition, position, preview, hairArmor, hatArmor)
