#pragma once

#include "platform/core/ServiceSlot.h"
#include "platform/firebase/SimulatedFirebaseApp.h"

namespace platform {

using FirebaseApp = ServiceSlot<IFirebaseApp, SimulatedFirebaseApp>;

}  // namespace platform
