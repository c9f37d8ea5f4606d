#pragma once

#include <functional>

#include "platform/admob/FormError.h"

namespace platform {

// A loaded consent form; it records the user's choice with the platform when dismissed.
class ConsentForm {
public:
    using Dismissed = std::function<void(const FormError* error)>;

    virtual ~ConsentForm() = default;
    virtual void Show(Dismissed onDismissed) = 0;
};

}  // namespace platform
