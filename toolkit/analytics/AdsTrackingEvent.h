#pragma once

#include <array>

#include "toolkit/common/EnumNames.h"

namespace NqToolKit {

// Ad kinds, ad steps and ad-event parameter names; an ad event is named kind + "_" + step.
enum class AdsTrackingEvent {
    ad_open = 0,
    ad_banner = 1,
    ad_inter = 2,
    ad_reward = 3,
    ad_native = 4,
    ad_mrec = 5,
    create = 6,
    load = 7,
    call_load = 8,
    request = 9,
    loaded = 10,
    load_failed = 11,
    call_show = 12,
    open = 13,
    opened = 14,
    show_failed = 15,
    clicked = 16,
    closed = 17,
    paid = 18,
    receive = 19,
    ad_platform = 20,
    ad_placement = 21,
    ad_source = 22,
    ad_unit_name = 23,
    ad_error_message = 24,
    ad_duration = 25,
    ad_first = 26,
    internet_status = 27,
    ad_distance = 28,
};

constexpr auto EnumNamesOf(AdsTrackingEvent) {
    using E = AdsTrackingEvent;
    return std::array<EnumName<E>, 29>{{
        {E::ad_open, "ad_open"},
        {E::ad_banner, "ad_banner"},
        {E::ad_inter, "ad_inter"},
        {E::ad_reward, "ad_reward"},
        {E::ad_native, "ad_native"},
        {E::ad_mrec, "ad_mrec"},
        {E::create, "create"},
        {E::load, "load"},
        {E::call_load, "call_load"},
        {E::request, "request"},
        {E::loaded, "loaded"},
        {E::load_failed, "load_failed"},
        {E::call_show, "call_show"},
        {E::open, "open"},
        {E::opened, "opened"},
        {E::show_failed, "show_failed"},
        {E::clicked, "clicked"},
        {E::closed, "closed"},
        {E::paid, "paid"},
        {E::receive, "receive"},
        {E::ad_platform, "ad_platform"},
        {E::ad_placement, "ad_placement"},
        {E::ad_source, "ad_source"},
        {E::ad_unit_name, "ad_unit_name"},
        {E::ad_error_message, "ad_error_message"},
        {E::ad_duration, "ad_duration"},
        {E::ad_first, "ad_first"},
        {E::internet_status, "internet_status"},
        {E::ad_distance, "ad_distance"},
    }};
}

}  // namespace NqToolKit
