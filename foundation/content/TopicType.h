/*
 * Numbers the topics and pairs each one with the name that data files use.
 */
#pragma once

#include <array>

#include "foundation/core/EnumInfo.h"

// The catwalk topic and item group; data files spell members by name.
enum class TopicType : int {
    None = 0,
    Top = 1,
    Bottom = 2,
    Hair = 3,
    Hat = 4,
    Shoe = 5,
    Accessory = 6,
    UnderWare = 7
};

template <>
struct EnumInfo<TopicType> {
    // The strings must match the data files' spelling, "UnderWare" with its capital W included; a
    // topic without a row cannot be found by name.
    static constexpr std::array members{
        EnumMember<TopicType>{TopicType::None, "None"},
        EnumMember<TopicType>{TopicType::Top, "Top"},
        EnumMember<TopicType>{TopicType::Bottom, "Bottom"},
        EnumMember<TopicType>{TopicType::Hair, "Hair"},
        EnumMember<TopicType>{TopicType::Hat, "Hat"},
        EnumMember<TopicType>{TopicType::Shoe, "Shoe"},
        EnumMember<TopicType>{TopicType::Accessory, "Accessory"},
        EnumMember<TopicType>{TopicType::UnderWare, "UnderWare"}};
};
