/*
 * Gives each status its enumerator's name as text, spelled exactly as in the enum.
 */
#include "platform/firebase/DependencyStatus.h"

namespace platform {

std::string DependencyStatusName(DependencyStatus status) {
    // With no default label, compilers can warn when a new enumerator is not handled here.
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavilableMissing: return "UnavilableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators: one cast from 12 gives "12".
    return std::to_string(static_cast<int>(status));
}

}  // namespace platform
