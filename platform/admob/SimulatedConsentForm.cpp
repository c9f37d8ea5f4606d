#include "platform/admob/SimulatedConsentForm.h"

#include "platform/admob/SimulatedConsentInformation.h"

namespace platform {

SimulatedConsentForm::SimulatedConsentForm(SimulatedConsentInformation& platform, ConsentScript script)
    : platform_(&platform), script_(script) {}

void SimulatedConsentForm::Show(Dismissed onDismissed) {
    platform_->CountShown();
    if (platform_->PlayerAnswers() && !script_.showError) {
        platform_->WaitForAnswer([platform = platform_, onDismissed = std::move(onDismissed)](ConsentScript::Answer answer) {
            platform->RecordAnswer(answer);
            if (onDismissed) onDismissed(nullptr);
        });
        return;
    }
    // The platform may be gone by then (a test's end); the form's deferred answer then is dropped with it.
    deferred_.AfterFrames(script_.latencyFrames, [this, onDismissed = std::move(onDismissed)] {
        if (script_.showError) {
            if (onDismissed) onDismissed(&*script_.showError);
            return;
        }
        platform_->RecordAnswer(script_.answer);
        if (onDismissed) onDismissed(nullptr);
    });
}

}  // namespace platform
