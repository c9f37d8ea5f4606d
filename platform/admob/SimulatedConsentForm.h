#pragma once

#include "platform/admob/ConsentForm.h"
#include "platform/admob/ConsentScript.h"
#include "platform/core/Deferred.h"

namespace platform {

class SimulatedConsentInformation;

// The consent form of the simulated platform: answers as its script says, a frame after it is shown.
class SimulatedConsentForm : public ConsentForm {
public:
    SimulatedConsentForm(SimulatedConsentInformation& platform, ConsentScript script);

    void Show(Dismissed onDismissed) override;

private:
    SimulatedConsentInformation* platform_;
    ConsentScript script_;
    Deferred deferred_;
};

}  // namespace platform
