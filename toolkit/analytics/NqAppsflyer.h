#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "toolkit/analytics/EventParams.h"

namespace NqToolKit {

// A second attribution back end; this build sends nothing through it.
class NqAppsflyer : public engine::Component {
public:
    void LogRevenue(const std::string& network, const std::string& mediation, const std::string& adType,
                    double value, const std::string& currencyCode);
    void LogEvent(const std::string& eventName, const std::string& paramName,
                  const std::optional<ParamValue>& paramValue);
    void LogEvent(const std::string& eventName, const ObjectParams& parameters);
};

}  // namespace NqToolKit
