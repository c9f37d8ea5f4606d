#pragma once

#include <array>

#include "toolkit/common/EnumNames.h"

namespace NqToolKit {

// Analytics event names; names that end in "_" are completed by a number.
enum class EventNameTracking {
    general_user_active = 0,
    loading_start = 1,
    loading_end = 2,
    tutorial_begin = 3,
    tutorial_complete = 4,
    tutorial_step_ = 5,
    setting_sound = 8,
    setting_music = 9,
    setting_vibrate = 10,
    rate_show = 11,
    rate_notnow = 12,
    rate_submit = 13,
    spend_virtual_currency = 14,
    earn_virtual_currency = 15,
    campaign_level_complete_ = 16,
    campaign_levelup_ = 17,
    campaign_first_open = 18,
    campaign_day_ = 19,
    campaign_session_ = 20,
    campaign_ad_total_view_ = 21,
    campaign_ad_inter_view_ = 22,
    campaign_ad_video_view_ = 23,
    cross_frame_show = 24,
    cross_list_show = 25,
    cross_frame_click = 26,
    cross_list_click = 27,
};

constexpr auto EnumNamesOf(EventNameTracking) {
    using E = EventNameTracking;
    return std::array<EnumName<E>, 26>{{
        {E::general_user_active, "general_user_active"},
        {E::loading_start, "loading_start"},
        {E::loading_end, "loading_end"},
        {E::tutorial_begin, "tutorial_begin"},
        {E::tutorial_complete, "tutorial_complete"},
        {E::tutorial_step_, "tutorial_step_"},
        {E::setting_sound, "setting_sound"},
        {E::setting_music, "setting_music"},
        {E::setting_vibrate, "setting_vibrate"},
        {E::rate_show, "rate_show"},
        {E::rate_notnow, "rate_notnow"},
        {E::rate_submit, "rate_submit"},
        {E::spend_virtual_currency, "spend_virtual_currency"},
        {E::earn_virtual_currency, "earn_virtual_currency"},
        {E::campaign_level_complete_, "campaign_level_complete_"},
        {E::campaign_levelup_, "campaign_levelup_"},
        {E::campaign_first_open, "campaign_first_open"},
        {E::campaign_day_, "campaign_day_"},
        {E::campaign_session_, "campaign_session_"},
        {E::campaign_ad_total_view_, "campaign_ad_total_view_"},
        {E::campaign_ad_inter_view_, "campaign_ad_inter_view_"},
        {E::campaign_ad_video_view_, "campaign_ad_video_view_"},
        {E::cross_frame_show, "cross_frame_show"},
        {E::cross_list_show, "cross_list_show"},
        {E::cross_frame_click, "cross_frame_click"},
        {E::cross_list_click, "cross_list_click"},
    }};
}

}  // namespace NqToolKit
