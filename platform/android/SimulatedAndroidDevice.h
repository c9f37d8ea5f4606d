#pragma once

#include <string>
#include <vector>

#include "platform/android/IAndroidDevice.h"
#include "platform/android/PermissionAnswer.h"
#include "platform/core/Deferred.h"

namespace platform {

// A device that is not Android until told otherwise (the desktop build); tests script it.
class SimulatedAndroidDevice : public IAndroidDevice {
public:
    bool IsAndroid() const override { return android_; }
    std::optional<int> SdkInt() const override;
    std::optional<std::string> SecureAndroidId() const override;
    void RequestPermission(const std::string& permission, PermissionCallbacks callbacks) override;

    // Driver.
    void SetAndroid(int sdkInt, std::string androidId);
    void SetNotAndroid();
    // Later requests are answered so, after this many frames.
    void SetPermissionAnswer(PermissionAnswer answer, int afterFrames = 1);
    // Every permission asked on Android, in order.
    const std::vector<std::string>& Requests() const { return requests_; }

private:
    bool android_ = false;
    int sdkInt_ = 0;
    std::string androidId_;
    PermissionAnswer answer_ = PermissionAnswer::NoAnswer;
    int answerFrames_ = 1;
    std::vector<std::string> requests_;
    Deferred deferred_;
};

}  // namespace platform
