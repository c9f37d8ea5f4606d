#pragma once

#include <array>

#include "foundation/core/EnumInfo.h"

// The how an outfit option suits the theme; data files spell members by name.
enum class Appropriateness : int {
    Formal = 0,
    Casual = 1,
    Inappropriate = 2
};

template <>
struct EnumInfo<Appropriateness> {
    static constexpr std::array members{
        EnumMember<Appropriateness>{Appropriateness::Formal, "Formal"},
        EnumMember<Appropriateness>{Appropriateness::Casual, "Casual"},
        EnumMember<Appropriateness>{Appropriateness::Inappropriate, "Inappropriate"}};
};
