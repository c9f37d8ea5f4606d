#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/net/ScriptedWebClient.h"
#include "platform/testing/PlatformDriver.h"
#include "tests/support/TempFolder.h"

namespace vestique_test {

// A fresh engine, platform, toolkit and ad front (without networks) for one start-up test: the shipped
// settings assets, an in-memory preference store and a probe page that answers. Scenes are added by
// the test.
class StartupBed {
public:
    StartupBed();
    ~StartupBed();

    // A shipped settings asset ("FirebaseSettingsData") with the given fields changed.
    void PatchAsset(const std::string& asset, const nlohmann::json& patch);
    int AddScene(const std::string& name, std::function<void()> build);
    // Steps frames until the condition holds or the seconds of game time have passed; true when it held.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 20);
    bool FetchDone() const;
    std::string ActiveScene() { return engine.Scenes().GetActiveScene().name; }
    // Names of the analytics events sent so far.
    static std::vector<std::string> AnalyticsEvents();

    engine::Engine engine;
    platform::PlatformDriver driver;
    engine::ScriptedWebClient* web = nullptr;
    TempFolder data;
};

}  // namespace vestique_test
