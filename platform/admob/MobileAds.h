#pragma once

#include "platform/admob/SimulatedMobileAds.h"
#include "platform/core/ServiceSlot.h"

namespace platform {

using MobileAds = ServiceSlot<IMobileAds, SimulatedMobileAds>;

}  // namespace platform
