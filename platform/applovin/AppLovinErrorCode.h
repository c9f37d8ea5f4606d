#pragma once

#include <string>

namespace platform {

// Why a load or display failed.
enum class AppLovinErrorCode {
    Unspecified = -1,
    NoFill = 204,
    AdLoadFailed = -5001,
    NetworkError = -1000,
    NetworkTimeout = -1001,
    NoNetwork = -1009,
    FullscreenAdAlreadyShowing = -23,
    FullscreenAdNotReady = -24,
};

// The member's name, as the error code name of log lines.
std::string NameOf(AppLovinErrorCode code);

}  // namespace platform
