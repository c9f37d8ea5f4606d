#pragma once

#include <string>
#include <vector>

#include "platform/firebase/AnalyticsParameter.h"

namespace platform {

// The analytics service: events with typed parameters and user properties.
class IFirebaseAnalytics {
public:
    virtual ~IFirebaseAnalytics() = default;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace platform
