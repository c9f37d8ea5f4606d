#pragma once

#include "platform/adjust/SimulatedAdjust.h"
#include "platform/core/ServiceSlot.h"

namespace platform {

using Adjust = ServiceSlot<IAdjust, SimulatedAdjust>;

}  // namespace platform
