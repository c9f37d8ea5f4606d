#pragma once

#include "platform/applovin/SimulatedAppLovinSdk.h"

namespace platform {

// For tests: installs a fresh simulated network SDK in its slot; the handle stays valid while the
// driver lives. On destruction the slot is reset.
class AppLovinDriver {
public:
    AppLovinDriver();
    ~AppLovinDriver();
    AppLovinDriver(const AppLovinDriver&) = delete;
    AppLovinDriver& operator=(const AppLovinDriver&) = delete;

    SimulatedAppLovinSdk& Sdk() { return *sdk_; }

private:
    SimulatedAppLovinSdk* sdk_;
};

}  // namespace platform
