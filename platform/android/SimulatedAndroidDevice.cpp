/*
 * Answers as a scripted device that can be switched between Android and not Android. Off Android
 * the queries return nothing and permission requests are ignored. On Android a request is logged,
 * matched to one callback by the scripted answer, and reported some frames later.
 */
#include "platform/android/SimulatedAndroidDevice.h"

namespace platform {

std::optional<int> SimulatedAndroidDevice::SdkInt() const {
    if (!android_) return std::nullopt;
    return sdkInt_;
}

std::optional<std::string> SimulatedAndroidDevice::SecureAndroidId() const {
    if (!android_) return std::nullopt;
    return androidId_;
}

void SimulatedAndroidDevice::SetAndroid(int sdkInt, std::string androidId) {
    android_ = true;
    sdkInt_ = sdkInt;
    androidId_ = std::move(androidId);
}

void SimulatedAndroidDevice::SetNotAndroid() {
    // Clears the device's values but keeps the request log and the scripted permission answer.
    android_ = false;
    sdkInt_ = 0;
    androidId_.clear();
}

void SimulatedAndroidDevice::SetPermissionAnswer(PermissionAnswer answer, int afterFrames) {
    answer_ = answer;
    answerFrames_ = afterFrames;
}

void SimulatedAndroidDevice::RequestPermission(const std::string& permission, PermissionCallbacks callbacks) {
    if (!android_) return;
    // Logged before the answer is chosen, so requests that get no answer are listed too.
    requests_.push_back(permission);
    std::function<void(const std::string&)> callback;
    // The callback is picked at the time of the request; a later SetPermissionAnswer does not
    // change an answer already pending.
    switch (answer_) {
        case PermissionAnswer::Granted: callback = std::move(callbacks.PermissionGranted); break;
        case PermissionAnswer::Denied: callback = std::move(callbacks.PermissionDenied); break;
        case PermissionAnswer::DeniedAndDontAskAgain:
            callback = std::move(callbacks.PermissionDeniedAndDontAskAgain);
            break;
        case PermissionAnswer::NoAnswer: return;
    }
    if (!callback) return;
    // The name is captured by value, since the caller's string may be gone when the callback runs.
    deferred_.AfterFrames(answerFrames_, [callback = std::move(callback), permission] { callback(permission); });
}

}  // namespace platform
