#pragma once

#include <string>

namespace platform {

// An error of the consent platform.
struct FormError {
    static constexpr int INTERNAL_ERROR = 1;
    static constexpr int NETWORK_ERROR = 2;
    static constexpr int TIMEOUT = 3;

    int code = INTERNAL_ERROR;
    std::string message;
};

}  // namespace platform
