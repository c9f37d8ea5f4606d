#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "platform/applovin/AppLovinBannerPosition.h"

namespace platform {

// One banner of the simulated network, as a test reads it.
struct AppLovinBannerState {
    AppLovinBannerPosition position = AppLovinBannerPosition::BottomCenter;
    std::map<std::string, std::string> extraParameters;
    std::optional<float> width;
    std::string placement;
    std::optional<engine::Color> backgroundColor;
    bool visible = false;
    bool loaded = false;
    bool destroyed = false;
    int loads = 0;
};

}  // namespace platform
