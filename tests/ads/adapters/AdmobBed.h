#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/adapters/CustomAdmob.h"
#include "platform/admob/SimulatedMobileAds.h"
#include "tests/ads/front/FrontBed.h"

namespace vestique_test {

// The ad front with the real AdMob adapter over the simulated network; every front event the adapter
// raises is recorded as "Kind:action" in the order it reached the front's listeners.
class AdmobBed {
public:
    AdmobBed();
    ~AdmobBed();

    // Only AdMob, with ids for every kind, debug lines on, consent stored unless told otherwise.
    static nlohmann::json Asset();
    void UseAsset(const nlohmann::json& asset) { front.UseAsset(asset); }
    // Starts the front; the adapter is initialised and its start-up loads answered after `frames`.
    NqToolKit::CustomAdmob& Start(int frames = 3);
    NqToolKit::CustomAdmob& Adapter() const;
    Advertisements& Front() const { return front.Front(); }
    platform::SimulatedMobileAds& Sdk() { return front.driver.MobileAds(); }
    platform::SimulatedAdServer& Server() { return Sdk().Server(); }
    void Step(int frames = 1) { front.engine.StepFrames(frames); }
    void StepSeconds(float seconds) { front.engine.StepSeconds(seconds, 1.0f / 60); }
    // The connection as the toolkit's watch sees it.
    void SetOnline(bool online);

    std::vector<std::string> Events(const std::string& prefix = "") const;
    int Count(const std::string& event) const;
    // The first record of that event; an empty one when none.
    AdEventData Record(const std::string& event) const;
    void ClearEvents() {
        events.clear();
        records.clear();
    }

    FrontBed front;
    std::vector<std::string> events;
    std::vector<AdEventData> records;
};

}  // namespace vestique_test
