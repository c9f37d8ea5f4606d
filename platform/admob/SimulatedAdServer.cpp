/*
 * Chooses the simulated answer to each ad request and delivers it after a delay. Serve records the
 * request, then takes the next scripted answer or the standing one thinned by the fill rate;
 * Deliver times the callback by that answer's latency.
 */
#include "platform/admob/SimulatedAdServer.h"

#include <algorithm>
#include <cmath>

namespace platform {

void SimulatedAdServer::SetFillRate(AdFormat format, double rate) {
    Format& entry = Of(format);
    entry.fillRate = std::clamp(rate, 0.0, 1.0);
    entry.served = 0;
}

int SimulatedAdServer::CountRequests(AdFormat format) const {
    return static_cast<int>(
        std::count_if(requests_.begin(), requests_.end(), [format](const Request& r) { return r.format == format; }));
}

// The pointer leads into requests_, so a later Serve can invalidate it.
const SimulatedAdServer::Request* SimulatedAdServer::LastRequest(AdFormat format) const {
    for (auto it = requests_.rbegin(); it != requests_.rend(); ++it) {
        if (it->format == format) return &*it;
    }
    return nullptr;
}

bool SimulatedAdServer::FillRateAllows(Format& format) {
    const long n = format.served++;
    // Fills when requests times rate passes a whole number. At 0.5, n = 0 compares floor(0.5) with
    // 0 and does not fill; n = 1 compares 1 with 0 and fills.
    return std::floor((n + 1) * format.fillRate) > std::floor(n * format.fillRate);
}

LoadScript SimulatedAdServer::Serve(AdFormat format, const std::string& adUnitId, const AdRequest& request) {
    requests_.push_back({format, adUnitId, request});
    Format& entry = Of(format);
    LoadScript script;
    if (!entry.scripted.empty()) {
        // A scripted answer bypasses the fill rate and does not advance its count.
        script = std::move(entry.scripted.front());
        entry.scripted.pop_front();
    } else {
        script = entry.standing;
        if (script.fills && !FillRateAllows(entry)) script.fills = false;
    }
    // Overrides even a scripted fill, which is used up by then.
    if (adUnitId.empty()) {
        script.fills = false;
        script.error = AdError{"com.vestique.ads", AdError::INVALID_REQUEST, "Invalid ad unit id.", {}};
    }
    if (!script.fills) script.error.response.responseId = NextResponseId();
    return script;
}

void SimulatedAdServer::Deliver(const Deferred& deferred, const LoadScript& script, std::function<void()> answer) {
    if (script.latencySeconds) {
        deferred.AfterRealSeconds(*script.latencySeconds, std::move(answer));
    } else {
        deferred.AfterFrames(script.latencyFrames, std::move(answer));
    }
}

}  // namespace platform
