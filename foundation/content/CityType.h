/*
 * Defines the cities and the table that ties each value to its name.
 */
#pragma once

#include <array>

#include "foundation/core/EnumInfo.h"

// The city of the catwalk; there is no member 0; stored and authored by member name.
enum class CityType : int {
    // Numbering starts at 1, so a zero-initialised CityType equals no member; CityData therefore
    // starts its field at Default explicitly.
    Default = 1,
    USA = 2,
    Paris = 3,
    Netherlands = 4,
    Milan = 5,
    Mexico = 6,
    Japan = 7,
    Italia = 8,
    Chine = 9
};

template <>
struct EnumInfo<CityType> {
    // One row per enumerator; a city added above needs a row here too.
    static constexpr std::array members{
        EnumMember<CityType>{CityType::Default, "Default"},
        EnumMember<CityType>{CityType::USA, "USA"},
        EnumMember<CityType>{CityType::Paris, "Paris"},
        EnumMember<CityType>{CityType::Netherlands, "Netherlands"},
        EnumMember<CityType>{CityType::Milan, "Milan"},
        EnumMember<CityType>{CityType::Mexico, "Mexico"},
        EnumMember<CityType>{CityType::Japan, "Japan"},
        EnumMember<CityType>{CityType::Italia, "Italia"},
        EnumMember<CityType>{CityType::Chine, "Chine"}};
};
