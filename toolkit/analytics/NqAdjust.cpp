/*
 * Forwards events and ad revenue to the Adjust SDK. The one-parameter LogEvent wraps its value in
 * a list and calls the list form, which looks up the event's token in the configured rows and
 * sends nothing without one. Both sending paths stop at once when EnableAdjust is off, and both
 * catch whatever the SDK calls throw.
 */
#include "toolkit/analytics/NqAdjust.h"


#include "platform/adjust/Adjust.h"
#include "toolkit/common/NqDebugLog.h"

namespace NqToolKit {

namespace {
NqAdjust* registered = nullptr;
}  // namespace

NqAdjust::NqAdjust() {
    // A later instance leaves the first one registered. When the first is destroyed the pointer
    // becomes null and does not move to another living instance.
    if (!registered) registered = this;
}

NqAdjust::~NqAdjust() {
    if (registered == this) registered = nullptr;
}

NqAdjust* NqAdjust::Instance() { return registered; }

std::optional<std::string> NqAdjust::GetToken(const std::string& eventName) const {
    for (const auto& row : customAdjustEvents) {
        if (row.eventName != eventName) continue;
        // Returning here ends the search, so a later row with the same name is not tried even if
        // it has a token.
        if (row.androidToken.empty()) return std::nullopt;
        return row.androidToken;
    }
    return std::nullopt;
}

void NqAdjust::LogEvent(const std::string& eventName, const std::string& paramName,
                        const std::optional<ParamValue>& paramValue) {
    ObjectParams parameters;
    // Without a value the list stays empty, and the event is still sent, just without partner
    // parameters.
    if (paramValue) parameters.Add(paramName, *paramValue);
    LogEvent(eventName, parameters);
}

void NqAdjust::LogEvent(const std::string& eventName, const ObjectParams& parameters) {
    if (!EnableAdjust) return;
    const auto token = GetToken(eventName);
    if (!token) return;
    try {
        platform::AdjustEvent event(*token);
        for (const auto& entry : parameters.Entries()) {
            if (entry.value) event.AddPartnerParameter(entry.key, ParamText(*entry.value));
        }
        platform::Adjust::Current().TrackEvent(event);
    } catch (...) {
        // Attribution never disturbs the game.
    }
    if (enableDebug) NqDebugLog::LogDebug(eventName, *token);
}

void NqAdjust::LogRevenue(const std::string& network, const std::string& monetizationNetwork,
                          const std::string& adType, double value, const std::string& currencyCode,
                          const std::string& AdUnitIdentifier) {
    if (!EnableAdjust) return;
    const std::string source = RevenueSource(network);
    try {
        platform::AdjustAdRevenue revenue(source);
        revenue.SetRevenue(value, currencyCode);
        revenue.SetAdRevenueNetwork(monetizationNetwork);
        revenue.SetAdRevenueUnit(AdUnitIdentifier);
        revenue.SetAdRevenuePlacement(adType);
        platform::Adjust::Current().TrackAdRevenue(revenue);
    } catch (...) {
        // Attribution never disturbs the game.
    }
    if (enableDebug) NqDebugLog::LogDebug("LogRevenue", source);
}

std::string NqAdjust::RevenueSource(const std::string& network) {
    // The comparison is exact, so "applovin" in lower case falls through to "admob_sdk".
    if (network == "AppLovin") return "applovin_max_sdk";
    if (network == "IronSource") return "ironsource_sdk";
    return "admob_sdk";
}

}  // namespace NqToolKit
