#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/admob/ConsentScript.h"
#include "platform/admob/IConsentInformation.h"
#include "platform/core/Deferred.h"

namespace platform {

// A consent platform that keeps the user's choice in the preference store, as the device keeps it
// across runs.
class SimulatedConsentInformation : public IConsentInformation {
public:
    static constexpr const char* STATUS_KEY = "platform_consent_status";
    static constexpr const char* CHOICE_KEY = "platform_consent_choice";

    ConsentStatus GetConsentStatus() const override;
    void Update(const ConsentRequestParameters& parameters, Updated done) override;
    bool IsConsentFormAvailable() const override { return formAvailable_; }
    void LoadForm(FormLoaded done) override;
    void Reset() override;

    // Driver.
    void SetScript(ConsentScript script) { script_ = script; }
    ConsentScript& Script() { return script_; }
    // The hashed id this device registers as a test device under.
    void SetTestDeviceId(std::string id) { testDeviceId_ = std::move(id); }
    // The choice recorded by the last form: true accepted, false denied; none before any choice.
    std::optional<bool> StoredChoice() const;
    int UpdateCount() const { return updates_; }
    int FormsShown() const { return formsShown_; }
    const ConsentRequestParameters& LastParameters() const { return lastParameters_; }

    // A person at the window answers the form: it waits for AnswerForm instead of the script's answer.
    void SetPlayerAnswers(bool playerAnswers) { playerAnswers_ = playerAnswers; }
    bool PlayerAnswers() const { return playerAnswers_; }
    bool FormWaiting() const { return static_cast<bool>(waitingForm_); }
    // The player's answer to the waiting form; nothing when none waits.
    void AnswerForm(ConsentScript::Answer answer);

    // The form's side.
    void WaitForAnswer(std::function<void(ConsentScript::Answer)> answered) { waitingForm_ = std::move(answered); }
    void RecordAnswer(ConsentScript::Answer answer);
    void CountShown() { ++formsShown_; }

private:
    bool InEea(const ConsentRequestParameters& parameters) const;
    void SetStatus(ConsentStatus status);

    ConsentScript script_;
    bool playerAnswers_ = false;
    std::function<void(ConsentScript::Answer)> waitingForm_;
    std::string testDeviceId_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool formAvailable_ = false;
    int updates_ = 0;
    int formsShown_ = 0;
    ConsentRequestParameters lastParameters_;
    Deferred deferred_;
};

}  // namespace platform
