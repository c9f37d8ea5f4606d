#pragma once

#include <string>

#include "engine/core/Event.h"
#include "platform/applovin/AppLovinAdInfo.h"
#include "platform/applovin/AppLovinError.h"

namespace platform {

// The callbacks of one ad format, raised on the main thread; the text is the ad-unit id.
struct AppLovinAdEvents {
    using InfoEvent = engine::Event<const std::string&, const AppLovinAdInfo&>;

    InfoEvent Loaded;
    engine::Event<const std::string&, const AppLovinError&> LoadFailed;
    InfoEvent Displayed;
    engine::Event<const std::string&, const AppLovinError&, const AppLovinAdInfo&> DisplayFailed;
    InfoEvent Hidden;
    InfoEvent Clicked;
    InfoEvent RevenuePaid;
    // Rewarded ads only.
    InfoEvent RewardReceived;
};

}  // namespace platform
