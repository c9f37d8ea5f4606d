#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };
// How a fetch task ended; the outcome itself is in the service's info.
enum class FetchTaskEnd { Completed, Canceled, Faulted };

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    // Of the last successful fetch.
    std::chrono::system_clock::time_point fetchTime{};
    std::chrono::system_clock::time_point throttledEndTime{};
};

struct ConfigSettings {
    std::uint64_t fetchTimeoutInMilliseconds = 30000;
    std::uint64_t minimumFetchIntervalInMilliseconds = 12ull * 60 * 60 * 1000;
};

// A default as registered: the service keeps its text (a float 5 reads "5", 0.5 reads "0.5").
using RemoteDefault = std::variant<bool, std::int64_t, double, std::string>;
using RemoteDefaults = std::vector<std::pair<std::string, RemoteDefault>>;

std::string RemoteDefaultText(const RemoteDefault& value);

}  // namespace platform
