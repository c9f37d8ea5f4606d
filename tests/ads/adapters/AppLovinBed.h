#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/adapters/CustomAppLovin.h"
#include "platform/applovin/AppLovinDriver.h"
#include "tests/ads/front/FrontBed.h"

namespace vestique_test {

// The ad front with the AppLovin MAX adapter alone, on the simulated SDK. Every step the adapter
// reports through the front is recorded as "<type>:<action>".
class AppLovinBed {
public:
    static constexpr const char* SDK_KEY = "al-sdk-key-7c1e";
    static constexpr const char* BANNER = "al-banner";
    static constexpr const char* INTER = "al-inter";
    static constexpr const char* REWARD = "al-reward";
    static constexpr const char* APP_OPEN = "al-appopen";

    AppLovinBed();

    // AppLovin alone, its Android row holding the ids above; the patch is merged into the asset.
    static nlohmann::json Asset(const nlohmann::json& patch = nlohmann::json::object());
    // Starts the front with that asset and steps until the first loads have answered.
    NqToolKit::CustomAppLovin& Start(const nlohmann::json& patch = nlohmann::json::object());
    NqToolKit::CustomAppLovin& Adapter() const;
    platform::SimulatedAppLovinSdk& Sdk() { return network.Sdk(); }
    Advertisements& Front() const { return bed.Front(); }
    // The recorded steps of one type ("Banner", "Interstitial", "Rewarded", "AppOpen").
    std::vector<std::string> Steps(const std::string& type) const;
    void SetOnline(bool online);
    // Forgets the steps recorded so far.
    void Clear();

    FrontBed bed;
    platform::AppLovinDriver network;
    std::vector<AdEventData> reports;
    std::vector<std::string> steps;

private:
    void Record(Advertisements& front);
};

}  // namespace vestique_test
