#pragma once

#include <optional>

#include "platform/admob/FormError.h"

namespace platform {

// How the simulated consent platform answers.
struct ConsentScript {
    enum class Answer { Accept, Deny, Dismiss };

    // The device is in a region that needs consent (a listed test device may be moved by the debug
    // geography).
    bool inEea = false;
    bool formAvailable = true;
    int latencyFrames = 1;
    std::optional<FormError> updateError;
    std::optional<FormError> loadError;
    std::optional<FormError> showError;
    // What the user does with the form: a choice obtains consent; a dismissal leaves it required.
    Answer answer = Answer::Accept;
};

}  // namespace platform
