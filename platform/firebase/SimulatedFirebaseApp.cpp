/*
 * Counts each dependency check and, unless told to stay silent, schedules the configured answer.
 */
#include "platform/firebase/SimulatedFirebaseApp.h"

namespace platform {

void SimulatedFirebaseApp::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    ++checks_;
    if (!answers_ || !done) return;
    // The status is copied now, so a later SetDependencyAnswer does not alter a check already
    // waiting.
    deferred_.AfterFrames(afterFrames_, [done = std::move(done), status = status_] { done(status); });
}

void SimulatedFirebaseApp::SetDependencyAnswer(DependencyStatus status, int afterFrames) {
    status_ = status;
    afterFrames_ = afterFrames;
    // Also ends an earlier SetNeverAnswers.
    answers_ = true;
}

}  // namespace platform
