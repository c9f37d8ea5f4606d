/*
 * Turns an error code into text with a switch that has no default; a value outside the enum, such
 * as a number cast to it, falls through to the same "Unspecified" as the member of that name.
 */
#include "platform/applovin/AppLovinErrorCode.h"

namespace platform {

std::string NameOf(AppLovinErrorCode code) {
    switch (code) {
        case AppLovinErrorCode::NoFill: return "NoFill";
        case AppLovinErrorCode::AdLoadFailed: return "AdLoadFailed";
        case AppLovinErrorCode::NetworkError: return "NetworkError";
        case AppLovinErrorCode::NetworkTimeout: return "NetworkTimeout";
        case AppLovinErrorCode::NoNetwork: return "NoNetwork";
        case AppLovinErrorCode::FullscreenAdAlreadyShowing: return "FullscreenAdAlreadyShowing";
        case AppLovinErrorCode::FullscreenAdNotReady: return "FullscreenAdNotReady";
        case AppLovinErrorCode::Unspecified: break;
    }
    return "Unspecified";
}

}  // namespace platform
