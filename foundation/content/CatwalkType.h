/*
 * Defines the catwalk types and the table that ties each value to its name.
 */
#pragma once

#include <array>

#include "foundation/core/EnumInfo.h"

// The catwalk template; data files spell members by name.
enum class CatwalkType : int {
    None = 0,
    Default = 1,
    City = 2,
    Food = 3,
    Wedding = 4,
    ModenlCity = 5,
    Beach = 6,
    Fairy = 7
};

// The text here is what data files must contain, so changing a string also means changing the
// data. A new enumerator needs its own row, since nothing links the two lists.
template <>
struct EnumInfo<CatwalkType> {
    static constexpr std::array members{
        EnumMember<CatwalkType>{CatwalkType::None, "None"},
        EnumMember<CatwalkType>{CatwalkType::Default, "Default"},
        EnumMember<CatwalkType>{CatwalkType::City, "City"},
        EnumMember<CatwalkType>{CatwalkType::Food, "Food"},
        EnumMember<CatwalkType>{CatwalkType::Wedding, "Wedding"},
        EnumMember<CatwalkType>{CatwalkType::ModenlCity, "ModenlCity"},
        EnumMember<CatwalkType>{CatwalkType::Beach, "Beach"},
        EnumMember<CatwalkType>{CatwalkType::Fairy, "Fairy"}};
};
