#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace NqToolKit {

// The player's sessions and active days, stored as JSON text under "NqFirebaseUserActive".
struct UserActiveData {
    static constexpr std::chrono::sys_days MinDate() {
        return std::chrono::sys_days{std::chrono::year{1} / std::chrono::January / 1};
    }
    // Today's date on the device's local calendar.
    static std::chrono::sys_days Today();

    // Starts of the module, counting this one.
    int UserActiveSession = 0;
    // Calendar days with a start after the first one.
    int UserActiveDay = 0;
    // The local date of the last start; MinDate when never set.
    std::chrono::sys_days LastActiveDateTime = MinDate();

    // The date is written as local midnight with the local offset and no fraction of a second
    // ("2026-03-01T00:00:00+01:00").
    std::string ToJson() const;
    // None when the text is not such a record (not JSON, null, or fields of the wrong kind).
    static std::optional<UserActiveData> FromJson(const std::string& text);
};

}  // namespace NqToolKit
