#pragma once

#include <string>

#include "platform/applovin/AppLovinErrorCode.h"

namespace platform {

// A failed load or display as the network reports it.
struct AppLovinError {
    AppLovinErrorCode code = AppLovinErrorCode::Unspecified;
    std::string message;
};

}  // namespace platform
