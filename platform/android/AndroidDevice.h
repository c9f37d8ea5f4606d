#pragma once

#include "platform/android/SimulatedAndroidDevice.h"
#include "platform/core/ServiceSlot.h"

namespace platform {

using AndroidDevice = ServiceSlot<IAndroidDevice, SimulatedAndroidDevice>;

}  // namespace platform
