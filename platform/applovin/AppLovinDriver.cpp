/*
 * Hands ownership of a new simulated SDK to the service slot and keeps a raw pointer for tests.
 */
#include "platform/applovin/AppLovinDriver.h"

#include <memory>

#include "platform/applovin/AppLovinSdk.h"

namespace platform {

AppLovinDriver::AppLovinDriver() {
    auto sdk = std::make_unique<SimulatedAppLovinSdk>();
    // Taken before the move, which leaves the unique_ptr null.
    sdk_ = sdk.get();
    AppLovinSdk::Use(std::move(sdk));
}

AppLovinDriver::~AppLovinDriver() { AppLovinSdk::Reset(); }

}  // namespace platform
