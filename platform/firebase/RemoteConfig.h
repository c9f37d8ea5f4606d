#pragma once

#include "platform/core/ServiceSlot.h"
#include "platform/firebase/SimulatedRemoteConfig.h"

namespace platform {

using RemoteConfig = ServiceSlot<IRemoteConfig, SimulatedRemoteConfig>;

}  // namespace platform
