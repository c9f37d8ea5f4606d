/*
 * Fixes a number and a text for each analytics name, so code can pass enum members instead of
 * loose strings. NameOf, ParseName and FromNumber walk the table below to convert between the
 * forms.
 */
#pragma once

#include <array>

#include "toolkit/common/EnumNames.h"

namespace NqToolKit {

// Analytics parameter names (and the ad-impression names).
enum class ParamEventTracking {
    loading_time = 0,
    value = 1,
    day = 2,
    session = 3,
    // Numbers 4 and 5 belong to no member: NameOf on a value cast from 4 gives "4", and FromNumber
    // with 4 gives none.
    rate_position = 6,
    rate_star = 7,
    virtual_currency_name = 8,
    item_name = 9,
    source = 10,
    cross_frame_position = 11,
    cross_list_position = 12,
    package_name = 13,
    ad_impression = 14,
    Admob = 15,
    Applovin = 16,
    ironSource = 17,
    ad_impression_admob = 18,
    ad_impression_max = 19,
    ad_impression_iron = 20,
    ad_platform = 21,
    ad_source = 22,
    ad_unit_name = 23,
    ad_format = 24,
    currency = 25,
    microvalue = 26,
};

constexpr auto EnumNamesOf(ParamEventTracking) {
    using E = ParamEventTracking;
    // The size must match the entries. One entry too many does not compile, but a size too large
    // compiles and fills the rest with nameless entries of number 0.
    return std::array<EnumName<E>, 25>{{
        {E::loading_time, "loading_time"},
        {E::value, "value"},
        {E::day, "day"},
        {E::session, "session"},
        {E::rate_position, "rate_position"},
        {E::rate_star, "rate_star"},
        {E::virtual_currency_name, "virtual_currency_name"},
        {E::item_name, "item_name"},
        {E::source, "source"},
        {E::cross_frame_position, "cross_frame_position"},
        {E::cross_list_position, "cross_list_position"},
        {E::package_name, "package_name"},
        {E::ad_impression, "ad_impression"},
        {E::Admob, "Admob"},
        {E::Applovin, "Applovin"},
        {E::ironSource, "ironSource"},
        {E::ad_impression_admob, "ad_impression_admob"},
        {E::ad_impression_max, "ad_impression_max"},
        {E::ad_impression_iron, "ad_impression_iron"},
        {E::ad_platform, "ad_platform"},
        {E::ad_source, "ad_source"},
        {E::ad_unit_name, "ad_unit_name"},
        {E::ad_format, "ad_format"},
        {E::currency, "currency"},
        {E::microvalue, "microvalue"},
    }};
}

}  // namespace NqToolKit
