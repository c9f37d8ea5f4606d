#pragma once

#include <string>

namespace platform {

// The answer of the analytics client's dependency check (member names as the client spells them).
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavilableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};

std::string DependencyStatusName(DependencyStatus status);

}  // namespace platform
