/*
 * Forwards analytics calls to the event log, with separate service names for events and user
 * properties; a call with an empty name is dropped with a warning.
 */
#include "platform/firebase/SimulatedFirebaseAnalytics.h"

#include "engine/log/Log.h"
#include "platform/events/EventLog.h"

namespace platform {

void SimulatedFirebaseAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (name.empty()) {
        engine::Log::Warning("[Firebase Analytics] An event without a name is dropped");
        return;
    }
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& parameter : parameters) {
        // The stored type carries over: the integer 5 becomes a JSON number, the text "5" a
        // string. When a name is repeated, the last value wins.
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    }
    EventLog::Append(EVENT_SERVICE, name, std::move(values));
}

void SimulatedFirebaseAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (name.empty()) {
        engine::Log::Warning("[Firebase Analytics] A user property without a name is dropped");
        return;
    }
    EventLog::Append(PROPERTY_SERVICE, name, nlohmann::ordered_json{{"value", value}});
}

}  // namespace platform
