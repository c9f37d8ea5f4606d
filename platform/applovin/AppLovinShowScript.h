#pragma once

#include <optional>
#include <string>

#include "platform/applovin/AppLovinErrorCode.h"

namespace platform {

// How the simulated network plays one full-screen ad.
struct AppLovinShowScript {
    bool displays = true;
    // Of a failed display.
    AppLovinErrorCode errorCode = AppLovinErrorCode::Unspecified;
    std::string errorMessage = "Failed to display ad";
    // Real seconds on screen; none keeps it there until the driver closes it.
    std::optional<double> showSeconds = 5.0;
    // A rewarded ad grants its reward when it ends.
    bool earnsReward = true;
    bool clicked = false;
};

}  // namespace platform
