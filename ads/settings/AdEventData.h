#pragma once

#include <cstdint>
#include <string>

// One step of one ad, from an adapter through the front's handler (which stamps the placement) to
// the front's listeners.
struct AdEventData {
    std::string AdPlatForm;
    std::string AdPlacement;
    std::string AdSource;
    std::string AdUnitName;
    std::string AdErrorMessage;
    std::int64_t AdDuration = 0;
    std::string AdFirst;
    std::string InternetStatus;
    std::int64_t AdDistance = 0;
    std::string AdAction;
    double AdPaidValue = 0;
};
