#pragma once

#include "platform/firebase/RemoteConfigInfo.h"

namespace platform {

// How the simulated back end answers one fetch.
struct FetchScript {
    enum class Outcome { Success, Failure, Pending, Canceled, NeverAnswers };

    // Real seconds before the answer; beyond the fetch time-out the fetch fails at the time-out.
    double latencySeconds = 0.1;
    Outcome outcome = Outcome::Success;
    FetchFailureReason reason = FetchFailureReason::Error;  // of a Failure
};

}  // namespace platform
