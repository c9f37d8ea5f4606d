#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "toolkit/analytics/CustomAdjustEvent.h"
#include "toolkit/analytics/EventParams.h"

namespace NqToolKit {

// The attribution back end: forwards the analytics events that have an event token in the settings'
// rows, with their parameters as partner parameters, and reports ad revenue by network. SDK failures
// are swallowed.
class NqAdjust : public engine::Component {
public:
    NqAdjust();
    ~NqAdjust() override;

    // The module's attribution back end, registered at its creation; none before the module starts.
    static NqAdjust* Instance();

    std::vector<CustomAdjustEvent> customAdjustEvents;
    bool EnableAdjust = false;
    bool enableDebug = false;

    // The token of the first row named exactly so; none when no row matches or its token is empty.
    std::optional<std::string> GetToken(const std::string& eventName) const;
    // At most one partner parameter; none without a value.
    void LogEvent(const std::string& eventName, const std::string& paramName,
                  const std::optional<ParamValue>& paramValue);
    // One partner parameter per entry with a value, in order.
    void LogEvent(const std::string& eventName, const ObjectParams& parameters);
    void LogRevenue(const std::string& network, const std::string& monetizationNetwork, const std::string& adType,
                    double value, const std::string& currencyCode, const std::string& AdUnitIdentifier);

    // The revenue source of a network name ("admob_sdk" for any unknown one).
    static std::string RevenueSource(const std::string& network);
    static bool IsEditor() { return false; }
    static bool IsAndroid() { return true; }
};

}  // namespace NqToolKit
