/*
 * Turns attribution calls into entries of the event log. The started flag guards only against a
 * second start; the two track methods do not consult it.
 */
#include "platform/adjust/SimulatedAdjust.h"

#include "engine/log/Log.h"
#include "platform/events/EventLog.h"

namespace platform {

void SimulatedAdjust::Start(const AdjustConfig& config) {
    // The first successful start wins, and later calls keep its token and environment. A start
    // refused for an empty token leaves the flag unset, so it can be tried again.
    if (started_) return;
    if (config.appToken.empty()) {
        engine::Log::Error("[Adjust] Not started: the app token is missing");
        return;
    }
    started_ = true;
    appToken_ = config.appToken;
    environment_ = config.environment;
    EventLog::Append(SERVICE, "start", nlohmann::ordered_json{{"environment", environment_}});
}

void SimulatedAdjust::TrackEvent(const AdjustEvent& event) {
    if (event.Token().empty()) {
        engine::Log::Warning("[Adjust] An event without a token is dropped");
        return;
    }
    // Created as an object so that an event without parameters logs {} and not null. A repeated
    // key keeps its last value: a=1, a=3 logs a=3.
    nlohmann::ordered_json partners = nlohmann::ordered_json::object();
    for (const auto& [key, value] : event.PartnerParameters()) partners[key] = value;
    EventLog::Append(SERVICE, "event", nlohmann::ordered_json{{"token", event.Token()}, {"partner_parameters", partners}});
}

void SimulatedAdjust::TrackAdRevenue(const AdjustAdRevenue& revenue) {
    EventLog::Append(SERVICE, "ad_revenue",
                     nlohmann::ordered_json{{"source", revenue.Source()},
                                    {"revenue", revenue.Revenue()},
                                    {"currency", revenue.Currency()},
                                    {"network", revenue.AdRevenueNetwork()},
                                    {"unit", revenue.AdRevenueUnit()},
                                    {"placement", revenue.AdRevenuePlacement()}});
}

}  // namespace platform
