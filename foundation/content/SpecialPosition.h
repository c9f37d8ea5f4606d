#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "foundation/content/EquipmentType.h"
#include "foundation/core/EnumJson.h"

// The special accessory of a ready outfit; isNull when there is none.
struct SpecialPosition {
    bool isNull = true;
    EquipmentType position = EquipmentType::None;
    std::string preview{};
    std::string armor{};

    bool operator==(const SpecialPosition&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SpecialPosition, isNull, position, preview, armor)
