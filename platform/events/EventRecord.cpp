/*
 * Turns a record into a JSON object and back, so what ToJson writes FromJson can read.
 */
#include "platform/events/EventRecord.h"

namespace platform {

nlohmann::ordered_json EventRecord::ToJson() const {
    // The ordered JSON type keeps this key order in the written line.
    return nlohmann::ordered_json{{"time", time}, {"service", service}, {"name", name}, {"parameters", parameters}};
}

std::optional<EventRecord> EventRecord::FromJson(const nlohmann::ordered_json& line) {
    if (!line.is_object()) return std::nullopt;
    // A key holding anything but a string counts as missing, and one missing text rejects the
    // whole line.
    const auto text = [&line](const char* key) -> const nlohmann::ordered_json* {
        const auto it = line.find(key);
        return it != line.end() && it->is_string() ? &*it : nullptr;
    };
    const nlohmann::ordered_json* time = text("time");
    const nlohmann::ordered_json* service = text("service");
    const nlohmann::ordered_json* name = text("name");
    if (time == nullptr || service == nullptr || name == nullptr) return std::nullopt;
    EventRecord record{time->get<std::string>(), service->get<std::string>(), name->get<std::string>()};
    // Parameters are optional: when absent or not an object, the record keeps its empty object.
    if (const auto it = line.find("parameters"); it != line.end() && it->is_object()) record.parameters = *it;
    return record;
}

}  // namespace platform
