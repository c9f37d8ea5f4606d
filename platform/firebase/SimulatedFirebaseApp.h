#pragma once

#include "platform/core/Deferred.h"
#include "platform/firebase/IFirebaseApp.h"

namespace platform {

// Answers the dependency check with Available on the next frame unless told otherwise.
class SimulatedFirebaseApp : public IFirebaseApp {
public:
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;

    // Driver.
    void SetDependencyAnswer(DependencyStatus status, int afterFrames = 1);
    void SetNeverAnswers() { answers_ = false; }
    int CheckCount() const { return checks_; }

private:
    DependencyStatus status_ = DependencyStatus::Available;
    int afterFrames_ = 1;
    bool answers_ = true;
    int checks_ = 0;
    Deferred deferred_;
};

}  // namespace platform
