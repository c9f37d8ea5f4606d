/*
 * Holds the names of the level and funnel events and of their parameters in one enumeration, with
 * a table that pairs each value with the text that is sent. Callers such as NqAnalytics and
 * LevelEventPayload get that text through NameOf, so the enumerators serve as keys and the strings
 * are what the back ends see.
 */
#pragma once

#include <array>

#include "toolkit/common/EnumNames.h"

namespace NqToolKit {

// Level and funnel event and parameter names.
enum class LevelTrackingEvent {
    // The first three name events; the parameter keys follow.
    level_start = 0,
    level_end = 1,
    funnel_user2 = 2,
    level_name = 3,
    level_id = 4,
    level_mode = 5,
    resource_amount = 6,
    resource_amount_type_2 = 7,
    is_first_time = 8,
    resource_in = 9,
    resource_out = 10,
    resource_in_type_2 = 11,
    resource_out_type_2 = 12,
    result = 13,
    is_win = 14,
    play_time = 15,
    inter_show = 16,
    video_reward = 17,
    banner_show = 18,
    native_show = 19,
    mrec_show = 20,
    aoa_show = 21,
    revenue_in_level = 22,
    checkpoint = 23,
};

constexpr auto EnumNamesOf(LevelTrackingEvent) {
    using E = LevelTrackingEvent;
    // The array size is written out, so a new enumerator needs a row here and a higher count; more
    // rows than the count do not compile.
    return std::array<EnumName<E>, 24>{{
        {E::level_start, "level_start"},
        {E::level_end, "level_end"},
        {E::funnel_user2, "funnel_user2"},
        {E::level_name, "level_name"},
        {E::level_id, "level_id"},
        {E::level_mode, "level_mode"},
        {E::resource_amount, "resource_amount"},
        {E::resource_amount_type_2, "resource_amount_type_2"},
        {E::is_first_time, "is_first_time"},
        {E::resource_in, "resource_in"},
        {E::resource_out, "resource_out"},
        {E::resource_in_type_2, "resource_in_type_2"},
        {E::resource_out_type_2, "resource_out_type_2"},
        {E::result, "result"},
        {E::is_win, "is_win"},
        {E::play_time, "play_time"},
        {E::inter_show, "inter_show"},
        {E::video_reward, "video_reward"},
        {E::banner_show, "banner_show"},
        {E::native_show, "native_show"},
        {E::mrec_show, "mrec_show"},
        {E::aoa_show, "aoa_show"},
        {E::revenue_in_level, "revenue_in_level"},
        {E::checkpoint, "checkpoint"},
    }};
}

}  // namespace NqToolKit
