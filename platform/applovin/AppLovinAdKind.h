#pragma once

namespace platform {

// The ad formats of the mediation network that the game uses.
enum class AppLovinAdKind {
    AppOpen = 0,
    Interstitial = 1,
    Rewarded = 2,
    Banner = 3,
};

}  // namespace platform
