/*
 * Describes why an ad failed to load or show. A default-constructed error reads as a no-fill, so a
 * LoadScript that only turns fills off already carries a fitting error.
 */
#pragma once

#include <string>

#include "platform/admob/ResponseInfo.h"

namespace platform {

// A failed load or show.
struct AdError {
    static constexpr int INTERNAL_ERROR = 0;
    static constexpr int INVALID_REQUEST = 1;
    static constexpr int NETWORK_ERROR = 2;
    static constexpr int NO_FILL = 3;
    static constexpr int AD_REUSED = 4;
    static constexpr int NOT_READY = 5;
    static constexpr int FULL_SCREEN_AD_SHOWING = 6;

    std::string domain = "com.vestique.ads";
    int code = NO_FILL;
    std::string message = "No fill.";
    ResponseInfo response;

    // Leaves out the response, whose id must be read from the field.
    std::string ToString() const {
        return "Code: " + std::to_string(code) + ", Message: " + message + ", Domain: " + domain;
    }
};

}  // namespace platform
