#pragma once

#include <string>
#include <vector>

namespace platform {

// The assets the simulated network serves in a native ad.
struct NativeContent {
    std::string iconTexture = "native_icon";
    std::string adChoicesTexture = "native_adchoices";
    std::vector<std::string> imageTextures{"native_image"};
    std::string headline = "Simulated native ad";
    std::string body = "A native ad served by the simulated network.";
    std::string callToAction = "Install";
    std::string advertiser = "Simulated Advertiser";
    std::string store = "Store";
    std::string price = "Free";
    double starRating = 4.5;
};

}  // namespace platform
