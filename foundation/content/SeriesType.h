#pragma once

#include <array>

#include "foundation/core/EnumInfo.h"

// The which list of the series picker a series belongs to; data files spell members by name.
enum class SeriesType : int {
    Free = 0,
    Vip = 1
};

template <>
struct EnumInfo<SeriesType> {
    static constexpr std::array members{
        EnumMember<SeriesType>{SeriesType::Free, "Free"},
        EnumMember<SeriesType>{SeriesType::Vip, "Vip"}};
};
