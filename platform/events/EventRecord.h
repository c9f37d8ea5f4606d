#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// One call to an analytics or attribution service, as a person reads it in the event log.
struct EventRecord {
    std::string time;  // UTC, ISO 8601 with milliseconds
    std::string service;
    std::string name;
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();

    nlohmann::ordered_json ToJson() const;
    // None when the line is not a record.
    static std::optional<EventRecord> FromJson(const nlohmann::ordered_json& line);
};

}  // namespace platform
