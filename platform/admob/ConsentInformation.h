#pragma once

#include "platform/admob/SimulatedConsentInformation.h"
#include "platform/core/ServiceSlot.h"

namespace platform {

using ConsentInformation = ServiceSlot<IConsentInformation, SimulatedConsentInformation>;

}  // namespace platform
