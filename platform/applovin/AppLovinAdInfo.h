#pragma once

#include <string>

namespace platform {

// What the network tells about one ad; revenue is in currency units (US dollars).
struct AppLovinAdInfo {
    std::string adUnitIdentifier;
    std::string networkName;
    std::string placement;
    double revenue = 0;
    std::string revenuePrecision;
};

}  // namespace platform
