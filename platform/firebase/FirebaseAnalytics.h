#pragma once

#include "platform/core/ServiceSlot.h"
#include "platform/firebase/SimulatedFirebaseAnalytics.h"

namespace platform {

using FirebaseAnalytics = ServiceSlot<IFirebaseAnalytics, SimulatedFirebaseAnalytics>;

}  // namespace platform
