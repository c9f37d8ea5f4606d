/*
 * Defines the wardrobe slots, the table that ties each value to its name, and a range test for the
 * slots proper.
 */
#pragma once

#include <array>

#include "foundation/core/EnumInfo.h"

// The wardrobe slot; stored and authored by member name.
enum class EquipmentType : int {
    // The numbers matter: the range test and the content check treat Top to Skirt as one unbroken
    // run, so a new wardrobe slot belongs inside it.
    None = 0,
    Top = 1,
    Pant = 2,
    Bag = 3,
    Hat = 4,
    Hair = 5,
    Glass = 6,
    Shoes = 7,
    Socks = 8,
    Dress = 9,
    Necklace = 10,
    Skirt = 11,
    UnderWare = 12
};

template <>
struct EnumInfo<EquipmentType> {
    // One row per enumerator, spelled as in stored data.
    static constexpr std::array members{
        EnumMember<EquipmentType>{EquipmentType::None, "None"},
        EnumMember<EquipmentType>{EquipmentType::Top, "Top"},
        EnumMember<EquipmentType>{EquipmentType::Pant, "Pant"},
        EnumMember<EquipmentType>{EquipmentType::Bag, "Bag"},
        EnumMember<EquipmentType>{EquipmentType::Hat, "Hat"},
        EnumMember<EquipmentType>{EquipmentType::Hair, "Hair"},
        EnumMember<EquipmentType>{EquipmentType::Glass, "Glass"},
        EnumMember<EquipmentType>{EquipmentType::Shoes, "Shoes"},
        EnumMember<EquipmentType>{EquipmentType::Socks, "Socks"},
        EnumMember<EquipmentType>{EquipmentType::Dress, "Dress"},
        EnumMember<EquipmentType>{EquipmentType::Necklace, "Necklace"},
        EnumMember<EquipmentType>{EquipmentType::Skirt, "Skirt"},
        EnumMember<EquipmentType>{EquipmentType::UnderWare, "UnderWare"}};
};

// The slots of the wardrobe proper, Top to Skirt.
constexpr bool IsWardrobeSlot(EquipmentType type) {
    // Both ends are included: Top (1) and Skirt (11) pass, None (0) and UnderWare (12) don't.
    return static_cast<int>(type) >= static_cast<int>(EquipmentType::Top) &&
           static_cast<int>(type) <= static_cast<int>(EquipmentType::Skirt);
}
