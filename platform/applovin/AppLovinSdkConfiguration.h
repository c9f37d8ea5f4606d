#pragma once

#include <string>

namespace platform {

// What the network answers when it has started.
struct AppLovinSdkConfiguration {
    std::string countryCode;
};

}  // namespace platform
