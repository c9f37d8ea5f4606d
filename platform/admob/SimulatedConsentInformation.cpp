/*
 * Simulates a consent platform whose answers come from a script and whose results live in the
 * player preferences. Update decides whether consent is required and whether a form is available,
 * LoadForm hands out a form, and the form reports back through RecordAnswer. With a player
 * answering, the form parks its callback here until AnswerForm runs it. Only an obtained status is
 * read back from the preferences; otherwise the status in memory counts.
 */
#include "platform/admob/SimulatedConsentInformation.h"

#include <algorithm>

#include "engine/prefs/PlayerPrefs.h"
#include "platform/admob/SimulatedConsentForm.h"

namespace platform {

ConsentStatus SimulatedConsentInformation::GetConsentStatus() const {
    // Required and NotRequired are stored too but not taken from here, so a new run starts at
    // Unknown until Update has finished.
    if (engine::PlayerPrefs::GetInt(STATUS_KEY, 0) == static_cast<int>(ConsentStatus::Obtained)) {
        return ConsentStatus::Obtained;
    }
    return status_;
}

void SimulatedConsentInformation::SetStatus(ConsentStatus status) {
    status_ = status;
    engine::PlayerPrefs::SetInt(STATUS_KEY, static_cast<int>(status));
}

bool SimulatedConsentInformation::InEea(const ConsentRequestParameters& parameters) const {
    const auto& ids = parameters.testDeviceHashedIds;
    const bool testDevice = !testDeviceId_.empty() && std::find(ids.begin(), ids.end(), testDeviceId_) != ids.end();
    // The debug geography counts only for a listed test device: with EEA set, such a device is
    // inside even when the script's inEea is false. Other devices get the script's value.
    if (testDevice && parameters.debugGeography != ConsentRequestParameters::DebugGeography::Disabled) {
        return parameters.debugGeography == ConsentRequestParameters::DebugGeography::EEA;
    }
    return script_.inEea;
}

void SimulatedConsentInformation::Update(const ConsentRequestParameters& parameters, Updated done) {
    ++updates_;
    lastParameters_ = parameters;
    deferred_.AfterFrames(script_.latencyFrames, [this, parameters, done = std::move(done)] {
        if (script_.updateError) {
            if (done) done(&*script_.updateError);
            return;
        }
        formAvailable_ = script_.formAvailable;
        // Consent already obtained outlasts an update, so the user is not asked again until Reset.
        if (GetConsentStatus() != ConsentStatus::Obtained) {
            SetStatus(InEea(parameters) ? ConsentStatus::Required : ConsentStatus::NotRequired);
        }
        if (done) done(nullptr);
    });
}

void SimulatedConsentInformation::LoadForm(FormLoaded done) {
    deferred_.AfterFrames(script_.latencyFrames, [this, done = std::move(done)] {
        if (!done) return;
        if (script_.loadError) {
            done(nullptr, &*script_.loadError);
            return;
        }
        // The form takes its own copy of the script, so later script changes do not reach a form
        // already loaded.
        done(std::make_shared<SimulatedConsentForm>(*this, script_), nullptr);
    });
}

void SimulatedConsentInformation::RecordAnswer(ConsentScript::Answer answer) {
    // Dismissing records neither choice nor status, so consent stays as it was before the form.
    if (answer == ConsentScript::Answer::Dismiss) return;
    engine::PlayerPrefs::SetInt(CHOICE_KEY, answer == ConsentScript::Answer::Accept ? 1 : 0);
    SetStatus(ConsentStatus::Obtained);
}

void SimulatedConsentInformation::AnswerForm(ConsentScript::Answer answer) {
    if (!waitingForm_) return;
    // The form goes before its callback, which may show another.
    const auto answered = std::move(waitingForm_);
    // A moved-from std::function has an unspecified state; clearing it makes FormWaiting false
    // before the callback runs.
    waitingForm_ = nullptr;
    answered(answer);
}

std::optional<bool> SimulatedConsentInformation::StoredChoice() const {
    if (!engine::PlayerPrefs::HasKey(CHOICE_KEY)) return std::nullopt;
    return engine::PlayerPrefs::GetInt(CHOICE_KEY, 0) == 1;
}

void SimulatedConsentInformation::Reset() {
    status_ = ConsentStatus::Unknown;
    formAvailable_ = false;
    engine::PlayerPrefs::DeleteKey(STATUS_KEY);
    engine::PlayerPrefs::DeleteKey(CHOICE_KEY);
}

}  // namespace platform
