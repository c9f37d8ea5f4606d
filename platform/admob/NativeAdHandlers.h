#pragma once

#include <functional>
#include <memory>

#include "platform/admob/AdError.h"
#include "platform/admob/NativeAd.h"

namespace platform {

// What a native-ad load reports, on the main thread at later frames.
struct NativeAdHandlers {
    std::function<void(std::shared_ptr<NativeAd>)> loaded;
    std::function<void(const AdError&)> failed;
    // The user opened the ad (left the app for it).
    std::function<void()> opening;
    std::function<void()> clicked;
    std::function<void()> closed;
};

}  // namespace platform
