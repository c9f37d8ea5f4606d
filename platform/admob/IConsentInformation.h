#pragma once

#include <functional>
#include <memory>

#include "platform/admob/ConsentForm.h"
#include "platform/admob/ConsentRequestParameters.h"
#include "platform/admob/ConsentStatus.h"
#include "platform/admob/FormError.h"

namespace platform {

// The user-messaging (consent) platform of the first ad network. Answers come on the main thread at
// later frames.
class IConsentInformation {
public:
    using Updated = std::function<void(const FormError* error)>;
    using FormLoaded = std::function<void(std::shared_ptr<ConsentForm> form, const FormError* error)>;

    virtual ~IConsentInformation() = default;
    virtual ConsentStatus GetConsentStatus() const = 0;
    virtual void Update(const ConsentRequestParameters& parameters, Updated done) = 0;
    virtual bool IsConsentFormAvailable() const = 0;
    virtual void LoadForm(FormLoaded done) = 0;
    // Forgets the recorded consent.
    virtual void Reset() = 0;
};

}  // namespace platform
