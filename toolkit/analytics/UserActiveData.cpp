/*
 * Converts the activity record to and from JSON text, keeping the last start as a calendar day and
 * not as a moment. Writing adds local midnight and its offset; reading takes the date from the
 * first ten characters alone, so a change of time zone does not shift the stored day. One field of
 * the wrong kind rejects the whole record, while an absent field keeps its default.
 */
#include "toolkit/analytics/UserActiveData.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/json/BoundedJson.h"

namespace NqToolKit {

namespace {

using namespace std::chrono;

constexpr const char* kSession = "UserActiveSession";
constexpr const char* kDay = "UserActiveDay";
constexpr const char* kDate = "LastActiveDateTime";

std::string OffsetOfLocalMidnight(const year_month_day& date) {
    std::tm local{};
    local.tm_year = static_cast<int>(date.year()) - 1900;
    local.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    local.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    // Lets the C library decide whether daylight saving applies on that date, so a summer date
    // gets its own offset and not today's.
    local.tm_isdst = -1;
    const std::time_t midnight = std::mktime(&local);
    std::tm resolved{};
    localtime_r(&midnight, &resolved);
    const int minutes = static_cast<int>(resolved.tm_gmtoff / 60);
    // The sign is written separately, so the parts come from the absolute value: -210 minutes
    // gives 210, then 3 and 30, and the text "-03:30".
    const int whole = std::abs(minutes) % (24 * 60);
    char text[16];
    std::snprintf(text, sizeof text, "%c%02d:%02d", minutes < 0 ? '-' : '+', whole / 60, whole % 60);
    return text;
}

std::string DateText(sys_days day) {
    const year_month_day date{day};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT00:00:00", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    // The never-set date is written without an offset, as "0001-01-01T00:00:00".
    if (day == UserActiveData::MinDate()) return text;
    return std::string(text) + OffsetOfLocalMidnight(date);
}

// The calendar date at the start of the text; the time and offset of a stored date are local midnight.
std::optional<sys_days> ParseDate(const std::string& text) {
    int y = 0;
    unsigned m = 0;
    unsigned d = 0;
    int used = 0;
    // %n is not counted in the result, hence 3. The length test demands zero padding: "2026-3-1"
    // uses 8 characters and is refused.
    if (std::sscanf(text.c_str(), "%4d-%2u-%2u%n", &y, &m, &d, &used) != 3 || used != 10) return std::nullopt;
    if (text.size() > 10 && text[10] != 'T') return std::nullopt;
    const year_month_day date{year{y}, month{m}, day{d}};
    // Refuses days the calendar lacks, such as 2026-02-30.
    if (!date.ok()) return std::nullopt;
    return sys_days{date};
}

// A count is a whole number that fits an int; anything else makes the record unreadable.
bool IsCount(const nlohmann::json& value) {
    constexpr auto max = std::numeric_limits<int>::max();
    // Unsigned values are tested first because is_number_integer accepts them too, and one above
    // the signed 64-bit range could turn negative and pass the test below.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(max);
    return value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
           value.get<std::int64_t>() <= max;
}

}  // namespace

sys_days UserActiveData::Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, so 126 and 2 mean March 2026.
    return sys_days{year{local.tm_year + 1900} / month{static_cast<unsigned>(local.tm_mon + 1)} /
                    day{static_cast<unsigned>(local.tm_mday)}};
}

std::string UserActiveData::ToJson() const {
    nlohmann::ordered_json json;
    json[kSession] = UserActiveSession;
    json[kDay] = UserActiveDay;
    json[kDate] = DateText(LastActiveDateTime);
    return json.dump();
}

std::optional<UserActiveData> UserActiveData::FromJson(const std::string& text) {
    const nlohmann::json json = engine::BoundedJson::Parse(text);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    UserActiveData record;
    for (const auto& [key, out] : {std::pair{kSession, &record.UserActiveSession}, std::pair{kDay, &record.UserActiveDay}}) {
        const auto it = json.find(key);
        if (it == json.end()) continue;
        if (!IsCount(*it)) return std::nullopt;
        *out = it->get<int>();
    }
    if (const auto it = json.find(kDate); it != json.end()) {
        if (!it->is_string()) return std::nullopt;
        const std::optional<sys_days> date = ParseDate(it->get<std::string>());
        if (!date) return std::nullopt;
        record.LastActiveDateTime = *date;
    }
    return record;
}

}  // namespace NqToolKit
