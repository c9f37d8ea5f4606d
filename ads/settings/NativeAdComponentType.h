#pragma once

#include <array>

#include "toolkit/common/EnumNames.h"

// The part of a native ad that a view object is registered as.
enum class NativeAdComponentType {
    Image = 0,
    Icon = 1,
    AdChoices = 2,
    HeadlineText = 3,
    BodyText = 4,
    AdvertiserText = 5,
    CTA = 6,
    Store = 7,
    Price = 8,
};

constexpr auto EnumNamesOf(NativeAdComponentType) {
    using E = NativeAdComponentType;
    return std::array<NqToolKit::EnumName<E>, 9>{{
        {E::Image, "Image"},
        {E::Icon, "Icon"},
        {E::AdChoices, "AdChoices"},
        {E::HeadlineText, "HeadlineText"},
        {E::BodyText, "BodyText"},
        {E::AdvertiserText, "AdvertiserText"},
        {E::CTA, "CTA"},
        {E::Store, "Store"},
        {E::Price, "Price"},
    }};
}
