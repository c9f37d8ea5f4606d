/*
 * Numbers the themes and pairs each one with its name in a table, through which text is turned
 * into a value and back.
 */
#pragma once

#include <array>

#include "foundation/core/EnumInfo.h"

// The battle and wardrobe theme; stored and authored by member name.
enum class ThemeItemType : int {
    // None stays the first row of the table as well, because CEnumUtils::Parse falls back to the
    // first row for an unknown name.
    None = 0,
    Sleep = 1,
    Street = 2,
    Party = 3,
    Coffee = 4,
    Farm = 5,
    Wedding = 6,
    Dynamic = 7,
    Office = 8,
    Police = 9,
    School = 10,
    Event = 11,
    Sexy = 12
};

template <>
struct EnumInfo<ThemeItemType> {
    // Data holds these strings, so changing one stops older data from matching it; a new theme
    // needs a row here as well as an enum value.
    static constexpr std::array members{
        EnumMember<ThemeItemType>{ThemeItemType::None, "None"},
        EnumMember<ThemeItemType>{ThemeItemType::Sleep, "Sleep"},
        EnumMember<ThemeItemType>{ThemeItemType::Street, "Street"},
        EnumMember<ThemeItemType>{ThemeItemType::Party, "Party"},
        EnumMember<ThemeItemType>{ThemeItemType::Coffee, "Coffee"},
        EnumMember<ThemeItemType>{ThemeItemType::Farm, "Farm"},
        EnumMember<ThemeItemType>{ThemeItemType::Wedding, "Wedding"},
        EnumMember<ThemeItemType>{ThemeItemType::Dynamic, "Dynamic"},
        EnumMember<ThemeItemType>{ThemeItemType::Office, "Office"},
        EnumMember<ThemeItemType>{ThemeItemType::Police, "Police"},
        EnumMember<ThemeItemType>{ThemeItemType::School, "School"},
        EnumMember<ThemeItemType>{ThemeItemType::Event, "Event"},
        EnumMember<ThemeItemType>{ThemeItemType::Sexy, "Sexy"}};
};
