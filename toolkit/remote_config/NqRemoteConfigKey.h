/*
 * Pairs an enum of built-in keys with a compile-time table that gives the text of each member.
 * Code can name a key by its enum member and get the string from the table, so a mistyped member
 * fails to compile. The enum and the table are two separate lists that have to be changed
 * together.
 */
#pragma once

#include <array>

#include "toolkit/common/EnumNames.h"

namespace NqToolKit {

// The built-in remote keys; each member's name is the key.
enum class NqRemoteConfigKey {
    version_force_update = 0,
    notification_permissions_android = 1,
    rate_type = 2,
    interval_appopen_from_start = 3,
    interval_between_appopen = 4,
    interval_between_appopen_interstitial = 5,
    interval_between_appopen_rewarded = 6,
    banner_type = 7,
    banner_position = 8,
    use_collapsible_banner = 9,
    interval_collapsible_banner_from_start = 10,
    hide_banner_when_show_appopen = 11,
    hide_banner_when_show_interstitial = 12,
    hide_banner_when_show_rewarded = 13,
    // The spelling is part of the key and is repeated in the table's string. Changing the string
    // changes which remote value is matched.
    interval_beetween_collasible_banner = 14,
    mrec_position = 15,
    interval_interstitial_from_start = 16,
    interval_between_interstitial = 17,
    interval_between_interstitial_rewarded = 18,
    interval_between_interstitial_appopen = 19,
    // The numbering goes from 19 to 21, so a member's number is not its position in the table:
    // this one has value 21 but sits at index 20. Look rows up by member, not by number.
    max_retry_load_ad = 21,
    wait_addition_retry_load_ad = 22,
    enable_show_loading_ads = 23,
    time_show_loading_ads = 24,
    admob_key = 25,
    applovin_key = 26,
    ads_order = 27,
    rate_order = 28,
    enable_network_reachable = 29,
    enable_internet_connection = 30,
    interval_check_internet_connection = 31,
};

// The unnamed parameter only selects this overload by its enum type; the value passed is ignored
// and the whole table comes back.
constexpr auto EnumNamesOf(NqRemoteConfigKey) {
    using E = NqRemoteConfigKey;
    // 31 rows: 20 for values 0 to 19 and 11 for 21 to 31. A new member needs its own row and a
    // larger size. Too small a size fails to compile, but too large a one compiles and leaves an
    // unfilled row at the end.
    return std::array<EnumName<E>, 31>{{
        {E::version_force_update, "version_force_update"},
        {E::notification_permissions_android, "notification_permissions_android"},
        {E::rate_type, "rate_type"},
        {E::interval_appopen_from_start, "interval_appopen_from_start"},
        {E::interval_between_appopen, "interval_between_appopen"},
        {E::interval_between_appopen_interstitial, "interval_between_appopen_interstitial"},
        {E::interval_between_appopen_rewarded, "interval_between_appopen_rewarded"},
        {E::banner_type, "banner_type"},
        {E::banner_position, "banner_position"},
        {E::use_collapsible_banner, "use_collapsible_banner"},
        {E::interval_collapsible_banner_from_start, "interval_collapsible_banner_from_start"},
        {E::hide_banner_when_show_appopen, "hide_banner_when_show_appopen"},
        {E::hide_banner_when_show_interstitial, "hide_banner_when_show_interstitial"},
        {E::hide_banner_when_show_rewarded, "hide_banner_when_show_rewarded"},
        {E::interval_beetween_collasible_banner, "interval_beetween_collasible_banner"},
        {E::mrec_position, "mrec_position"},
        {E::interval_interstitial_from_start, "interval_interstitial_from_start"},
        {E::interval_between_interstitial, "interval_between_interstitial"},
        {E::interval_between_interstitial_rewarded, "interval_between_interstitial_rewarded"},
        {E::interval_between_interstitial_appopen, "interval_between_interstitial_appopen"},
        {E::max_retry_load_ad, "max_retry_load_ad"},
        {E::wait_addition_retry_load_ad, "wait_addition_retry_load_ad"},
        {E::enable_show_loading_ads, "enable_show_loading_ads"},
        {E::time_show_loading_ads, "time_show_loading_ads"},
        {E::admob_key, "admob_key"},
        {E::applovin_key, "applovin_key"},
        {E::ads_order, "ads_order"},
        {E::rate_order, "rate_order"},
        {E::enable_network_reachable, "enable_network_reachable"},
        {E::enable_internet_connection, "enable_internet_connection"},
        {E::interval_check_internet_connection, "interval_check_internet_connection"},
    }};
}

}  // namespace NqToolKit
