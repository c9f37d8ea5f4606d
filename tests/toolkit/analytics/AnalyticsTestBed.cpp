/*
 * Assembles the analytics components on one engine object and reads back what they sent. The
 * components write to the simulated services' shared event log, and the accessors filter that log
 * by service. Tests set the state and tokens first, fire events, then inspect the records.
 */
#include "AnalyticsTestBed.h"

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/adjust/SimulatedAdjust.h"
#include "platform/events/EventLog.h"
#include "platform/firebase/SimulatedFirebaseAnalytics.h"

namespace NqToolKit::testing {

AnalyticsTestBed::AnalyticsTestBed() {
    auto& object = engine.CreateObject("NqFirebase");
    analytics = &object.AddComponent<NqAnalytics>();
    adjust = &object.AddComponent<NqAdjust>();
    levelTracking = &object.AddComponent<NqLevelTracking>();
    analytics->SetHost(&host);
    adjust->EnableAdjust = true;
    SetState(true, true);
}

AnalyticsTestBed::~AnalyticsTestBed() {
    // The fake host is destroyed before the engine that owns the components, so the pointer to it
    // is dropped first.
    analytics->SetHost(nullptr);
    // Starts an empty store, so counters saved by one test do not reach the next.
    engine::PlayerPrefs::UseMemory();
}

void AnalyticsTestBed::MapToken(const std::string& eventName, const std::string& token) {
    // Rows are appended without a duplicate check, which lets tests map one event name twice.
    adjust->customAdjustEvents.emplace_back(eventName, token, "");
}

void AnalyticsTestBed::SetState(bool firebaseUp, bool analyticsEnabled) {
    analytics->IsFirebaseInitialized = firebaseUp;
    analytics->EnableAnalytics = analyticsEnabled;
}

std::vector<platform::EventRecord> AnalyticsTestBed::Firebase() const {
    return platform::EventLog::RecordsOf(platform::SimulatedFirebaseAnalytics::EVENT_SERVICE);
}

std::vector<platform::EventRecord> AnalyticsTestBed::Properties() const {
    return platform::EventLog::RecordsOf(platform::SimulatedFirebaseAnalytics::PROPERTY_SERVICE);
}

std::vector<platform::EventRecord> AnalyticsTestBed::Adjust() const {
    return platform::EventLog::RecordsOf(platform::SimulatedAdjust::SERVICE);
}

std::vector<std::string> AnalyticsTestBed::FirebaseNames() const {
    std::vector<std::string> names;
    for (const auto& record : Firebase()) names.push_back(record.name);
    return names;
}

std::vector<nlohmann::ordered_json> AnalyticsTestBed::AdjustPartners() const {
    std::vector<nlohmann::ordered_json> partners;
    for (const auto& record : Adjust()) {
        // Revenue records share this service under another name and carry no partner parameters,
        // so they are left out.
        if (record.name == "event") partners.push_back(record.parameters["partner_parameters"]);
    }
    return partners;
}

void AnalyticsTestBed::ClearEvents() {
    platform::EventLog::Clear();
    // Captured log lines go too, so later log checks see just what follows. Stored counters are
    // kept.
    engine::Log::ClearCaptured();
}

}  // namespace NqToolKit::testing
