#pragma once

#include <functional>
#include <string>

namespace platform {

// Answers to a runtime permission request; each receives the permission's name. An answer whose
// callback is empty is not reported.
struct PermissionCallbacks {
    std::function<void(const std::string&)> PermissionGranted;
    std::function<void(const std::string&)> PermissionDenied;
    std::function<void(const std::string&)> PermissionDeniedAndDontAskAgain;
};

}  // namespace platform
