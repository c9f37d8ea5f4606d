#pragma once

#include <string>

#include "platform/applovin/AppLovinErrorCode.h"

namespace platform {

// How the simulated network answers one load.
struct AppLovinLoadScript {
    // Real seconds before the answer.
    double latencySeconds = 0.2;
    bool fills = true;
    // Of an unfilled load.
    AppLovinErrorCode errorCode = AppLovinErrorCode::NoFill;
    std::string errorMessage = "No ad to show";
    // Of a filled one: who served it and what its impression pays (0: no revenue callback).
    std::string networkName = "AppLovin";
    double revenue = 0.001;
    std::string revenuePrecision = "exact";
};

}  // namespace platform
