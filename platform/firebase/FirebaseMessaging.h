#pragma once

#include "platform/core/ServiceSlot.h"
#include "platform/firebase/SimulatedFirebaseMessaging.h"

namespace platform {

using FirebaseMessaging = ServiceSlot<IFirebaseMessaging, SimulatedFirebaseMessaging>;

}  // namespace platform
