#pragma once

#include "platform/firebase/IFirebaseAnalytics.h"

namespace platform {

// Records every event and user property in the event log, as services "firebase_analytics" and
// "firebase_user_property".
class SimulatedFirebaseAnalytics : public IFirebaseAnalytics {
public:
    static constexpr const char* EVENT_SERVICE = "firebase_analytics";
    static constexpr const char* PROPERTY_SERVICE = "firebase_user_property";

    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {}) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
};

}  // namespace platform
