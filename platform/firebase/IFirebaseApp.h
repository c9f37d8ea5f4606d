#pragma once

#include <functional>

#include "platform/firebase/DependencyStatus.h"

namespace platform {

// The analytics client itself: its dependency check answers on a later frame, or never.
class IFirebaseApp {
public:
    virtual ~IFirebaseApp() = default;
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
};

}  // namespace platform
