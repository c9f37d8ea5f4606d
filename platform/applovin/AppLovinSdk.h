#pragma once

#include "platform/applovin/SimulatedAppLovinSdk.h"
#include "platform/core/ServiceSlot.h"

namespace platform {

using AppLovinSdk = ServiceSlot<IAppLovinSdk, SimulatedAppLovinSdk>;

}  // namespace platform
