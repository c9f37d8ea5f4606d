#pragma once

#include <optional>
#include <string>

#include "platform/admob/AdError.h"

namespace platform {

// How the simulated network answers one load.
struct LoadScript {
    bool fills = true;
    int latencyFrames = 1;
    // Real seconds; when set it takes the place of the frames.
    std::optional<double> latencySeconds;
    // The error of a load that does not fill.
    AdError error;
    std::string adSourceName = "Simulated Network";
};

}  // namespace platform
