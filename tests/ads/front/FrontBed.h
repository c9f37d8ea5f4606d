#pragma once

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "ads/front/Advertisements.h"
#include "engine/core/Engine.h"
#include "engine/net/ScriptedWebClient.h"
#include "platform/testing/PlatformDriver.h"
#include "tests/ads/front/FakeAdapter.h"
#include "tests/support/TempFolder.h"

namespace vestique_test {

// A fresh engine, toolkit and ad front for one test: an in-memory preference store, a probe page
// that answers, the shipped common settings and an ad settings asset of the test's own, and fake
// adapters in place of the networks.
class FrontBed {
public:
    FrontBed();
    ~FrontBed();

    // An asset with both networks on: every type ordered AdMob 1, AppLovin 2, consent off, no loading
    // popup, all intervals 5 s.
    static nlohmann::json Asset();
    // Writes the ad settings asset; a null one leaves it out.
    void UseAsset(const nlohmann::json& asset);
    // Starts the analytics module and steps until its remote fetch is done.
    void StartToolkit(const nlohmann::json& serverValues = nlohmann::json::object());
    // Initialize, then the frame that ends the start-up.
    Advertisements& StartFront();

    FakeAdapter* Adapter(NqToolKit::SupportedAdvertisers network) const;
    FakeAdapter& Admob() const { return *Adapter(NqToolKit::SupportedAdvertisers::Admob); }
    FakeAdapter& AppLovin() const { return *Adapter(NqToolKit::SupportedAdvertisers::AppLovin); }
    Advertisements& Front() const { return Advertisements::Instance(); }
    // Steps whole frames until the game time has reached the value.
    void RunUntilGameTime(float seconds);

    engine::Engine engine;
    platform::PlatformDriver driver;
    engine::ScriptedWebClient* web = nullptr;
    TempFolder data;
    std::map<NqToolKit::SupportedAdvertisers, FakeAdapter*> adapters;
};

}  // namespace vestique_test
