#pragma once

#include <string>

namespace platform {

// How the attribution SDK is started. The app token is a secret: it is never logged.
struct AdjustConfig {
    std::string appToken;
    std::string environment = "sandbox";  // or "production"
};

}  // namespace platform
