#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "platform/events/EventRecord.h"
#include "platform/testing/PlatformDriver.h"
#include "toolkit/analytics/NqAdjust.h"
#include "toolkit/analytics/NqAnalytics.h"
#include "toolkit/analytics/NqAnalyticsHost.h"
#include "toolkit/analytics/NqLevelTracking.h"

namespace NqToolKit::testing {

// The module around the front, as the test sets it.
class FakeHost : public NqAnalyticsHost {
public:
    float TimeStart() const override { return timeStart; }
    int UserActiveDay() const override { return day; }
    int UserActiveSession() const override { return session; }
    int PropertyDay() const override { return propertyDay; }
    void SetPropertyDay(int value) override { propertyDay = value; }
    int PropertySession() const override { return propertySession; }
    void SetPropertySession(int value) override { propertySession = value; }
    bool IsInternetAvailability() const override { return online; }

    float timeStart = 0;
    int day = 0;
    int session = 1;
    int propertyDay = -1;
    int propertySession = -1;
    bool online = true;
};

// One analytics module on its own object, with the platform's simulated services, an in-memory store
// and the manual clock. Analytics is on and Firebase up unless a test says otherwise.
class AnalyticsTestBed {
public:
    AnalyticsTestBed();
    ~AnalyticsTestBed();

    // Maps an event to an attribution token.
    void MapToken(const std::string& eventName, const std::string& token);
    // Sets the up / down / off state: Firebase up, analytics enabled.
    void SetState(bool firebaseUp, bool analyticsEnabled);

    std::vector<platform::EventRecord> Firebase() const;
    std::vector<platform::EventRecord> Properties() const;
    std::vector<platform::EventRecord> Adjust() const;
    std::vector<std::string> FirebaseNames() const;
    // The partner parameters of the attribution events, in order.
    std::vector<nlohmann::ordered_json> AdjustPartners() const;
    void ClearEvents();

    engine::Engine engine;
    platform::PlatformDriver driver;
    FakeHost host;
    NqAnalytics* analytics = nullptr;
    NqAdjust* adjust = nullptr;
    NqLevelTracking* levelTracking = nullptr;
};

}  // namespace NqToolKit::testing
