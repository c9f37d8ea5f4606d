#pragma once

#include <optional>
#include <string>

#include "platform/android/PermissionCallbacks.h"

namespace platform {

// What the game asks of the Android runtime. Off Android every answer is absent and requests do nothing.
class IAndroidDevice {
public:
    virtual ~IAndroidDevice() = default;
    virtual bool IsAndroid() const = 0;
    // The system's SDK level (android.os.Build$VERSION.SDK_INT).
    virtual std::optional<int> SdkInt() const = 0;
    // The secure settings value ANDROID_ID. It identifies the device: never log it.
    virtual std::optional<std::string> SecureAndroidId() const = 0;
    // The answer arrives on a later frame, or never.
    virtual void RequestPermission(const std::string& permission, PermissionCallbacks callbacks) = 0;
};

}  // namespace platform
