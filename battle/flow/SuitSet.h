#pragma once

#include <string>
#include <utility>

#include "foundation/content/EquipmentType.h"

// One piece of an outfit option: the skin and the slot it is worn in.
struct SuitSet {
    std::string armor{};
    EquipmentType equipmentType = EquipmentType::None;

    SuitSet() = default;
    SuitSet(std::string armor, EquipmentType equipmentType) : armor(std::move(armor)), equipmentType(equipmentType) {}

    bool operator==(const SuitSet&) const = default;
};
