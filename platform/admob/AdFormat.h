#pragma once

namespace platform {

// The ad formats of the network, as the simulated back end scripts them.
enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner, Native };

}  // namespace platform
