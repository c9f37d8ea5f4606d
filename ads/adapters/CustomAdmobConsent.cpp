/*
 * Shows the SDK's consent form and tells the caller when the flow is over. A connection check
 * comes first; then the game's time stops, the consent status is updated, and a form is loaded and
 * shown if an answer is required. While the adapter lives, success, refusal by the SDK and error
 * all lead to EndConsentFlow, which restarts time and runs the caller's callback once. The getters
 * read the SDK's status and store nothing.
 */
#include "ads/adapters/CustomAdmob.h"

#include "ads/front/Advertisements.h"
#include "engine/core/Time.h"
#include "engine/core/WeakRef.h"
#include "engine/log/Log.h"
#include "platform/admob/ConsentInformation.h"

namespace NqToolKit {

void CustomAdmob::ShowBuiltInConsentWindow(Action consentPopupClosed) {
    onConsentPopupClosed = std::move(consentPopupClosed);
    engine::WeakRef<CustomAdmob> self(this);
    Front().CheckInternetAvailability(
        [self] {
            if (CustomAdmob* a = self.Get()) a->ConsentProbeSucceeded();
        },
        [self] {
            // Time was never stopped on this path: leave the time scale as it is.
            if (CustomAdmob* a = self.Get()) a->EndConsentFlow(nullptr, false);
        });
}

void CustomAdmob::ConsentProbeSucceeded() {
    // Stops the game behind the form. Each way out from here has to reach EndConsentFlow with its
    // default argument, or time stays stopped.
    engine::Time::SetTimeScale(0);
    Log("==========> GDPR CONSENT");
    // With the question already settled no update is needed; the form opens directly so that the
    // user can change the answer.
    if (GDPRConsentWasSet()) {
        ShowConsentForm();
        return;
    }
    platform::ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    parameters.debugGeography = platform::ConsentRequestParameters::DebugGeography::EEA;
    parameters.testDeviceHashedIds = {GetDeviceID(Front().enableTestAllDevices)};
    engine::WeakRef<CustomAdmob> self(this);
    Consent().Update(parameters, [self](const platform::FormError* error) {
        CustomAdmob* a = self.Get();
        if (a == nullptr) return;
        if (error != nullptr) {
            a->EndConsentFlow(error);
            return;
        }
        a->LoadConsentForm();
    });
}

void CustomAdmob::LoadConsentForm() {
    // No form to offer is a normal end, not an error.
    if (!Consent().IsConsentFormAvailable()) {
        EndConsentFlow(nullptr);
        return;
    }
    engine::WeakRef<CustomAdmob> self(this);
    Consent().LoadForm([self](std::shared_ptr<platform::ConsentForm> form, const platform::FormError* error) {
        CustomAdmob* a = self.Get();
        if (a == nullptr) return;
        if (error != nullptr || !form) {
            a->EndConsentFlow(error);
            return;
        }
        a->_consentForm = std::move(form);
        // Only a required answer opens the form unasked. Otherwise it stays in _consentForm for a
        // later call.
        if (Consent().GetConsentStatus() == platform::ConsentStatus::Required) {
            a->ShowConsentForm();
        } else {
            a->EndConsentFlow(nullptr);
        }
    });
}

void CustomAdmob::ShowConsentForm() {
    // Without a held form this only starts a load, which comes back here if the status is
    // Required.
    if (!_consentForm) {
        LoadConsentForm();
        return;
    }
    engine::WeakRef<CustomAdmob> self(this);
    _consentForm->Show([self](const platform::FormError* error) {
        CustomAdmob* a = self.Get();
        if (a == nullptr) return;
        if (error != nullptr) {
            a->EndConsentFlow(error);
            return;
        }
        a->EndConsentFlow(nullptr);
        // Fetches a fresh form for the next time. The caller's callback has already run and been
        // cleared, so ending the flow again from this load does not notify the caller twice.
        a->LoadConsentForm();
    });
}

void CustomAdmob::EndConsentFlow(const platform::FormError* error, bool restoreTime) {
    if (error != nullptr) DebugLog(std::to_string(error->code) + " " + error->message);
    if (restoreTime) engine::Time::SetTimeScale(1);
    // Runs after time is restored, so a time scale set by the callback is not overwritten.
    RunOnce(onConsentPopupClosed);
}

bool CustomAdmob::GDPRConsentWasSet() const {
    const platform::ConsentStatus status = Consent().GetConsentStatus();
    // NotRequired counts as settled as well, since no answer is awaited from that user.
    return status == platform::ConsentStatus::Obtained || status == platform::ConsentStatus::NotRequired;
}

UserConsent CustomAdmob::GetGDPRConsent() const {
    // Tells settled from unsettled only; the details of the user's choice are not read here.
    return GDPRConsentWasSet() ? UserConsent::Accept : UserConsent::Unset;
}

UserConsent CustomAdmob::GetCCPAConsent() const { return GetGDPRConsent(); }

void CustomAdmob::SetGDPRConsent(bool /*accept*/) {
    DebugLog("Admob does not support SetGDPRConsent. Use build in consent popup for settings");
}

void CustomAdmob::SetCCPAConsent(bool /*accept*/) {
    DebugLog("Admob does not support SetCCPAConsent. Use build in consent popup for settings");
}

void CustomAdmob::PauseGame() { engine::Time::SetTimeScale(0); }

void CustomAdmob::ResumeGame() { engine::Time::SetTimeScale(1); }

}  // namespace NqToolKit
