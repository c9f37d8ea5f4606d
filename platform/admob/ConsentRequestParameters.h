#pragma once

#include <string>
#include <vector>

namespace platform {

// What a consent-information update is asked with.
struct ConsentRequestParameters {
    enum class DebugGeography { Disabled, EEA, NotEEA };

    bool tagForUnderAgeOfConsent = false;
    // Applies only on a device whose test id is listed.
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

}  // namespace platform
