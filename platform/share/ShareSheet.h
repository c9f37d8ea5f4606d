#pragma once

#include "platform/core/ServiceSlot.h"
#include "platform/share/SimulatedShareSheet.h"

namespace platform {

using ShareSheet = ServiceSlot<IShareSheet, SimulatedShareSheet>;

}  // namespace platform
