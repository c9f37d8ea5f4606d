#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/net/ScriptedWebClient.h"
#include "platform/adjust/SimulatedAdjust.h"
#include "platform/firebase/SimulatedFirebaseAnalytics.h"
#include "platform/firebase/SimulatedRemoteConfig.h"
#include "platform/testing/PlatformDriver.h"
#include "tests/support/TempFolder.h"

namespace vestique_test {

// What the toolkit did at start-up, in order: service calls, answers and raised events.
class Timeline {
public:
    void Add(std::string entry) { entries_.push_back(std::move(entry)); }
    const std::vector<std::string>& Entries() const { return entries_; }
    // Index of the first entry equal to the text, or -1.
    int IndexOf(const std::string& entry) const;
    int Count(const std::string& entry) const;
    // The entries equal to one of the texts, in order.
    std::vector<std::string> Only(const std::vector<std::string>& texts) const;

private:
    std::vector<std::string> entries_;
};

// Remote configuration that notes every call and answer on the timeline.
class RecordingRemoteConfig : public platform::IRemoteConfig {
public:
    explicit RecordingRemoteConfig(Timeline& timeline) : timeline_(timeline) {}
    void SetDefaultsAsync(const platform::RemoteDefaults& defaults, std::function<void()> done) override;
    void SetConfigSettingsAsync(const platform::ConfigSettings& settings, std::function<void()> done) override;
    void FetchAsync(std::chrono::milliseconds cacheExpiration,
                    std::function<void(platform::FetchTaskEnd)> done) override;
    void FetchAsync(std::function<void(platform::FetchTaskEnd)> done) override;
    void ActivateAsync(std::function<void(bool)> done) override;
    platform::ConfigInfo Info() const override { return simulated.Info(); }
    platform::ConfigValue GetValue(const std::string& key) const override { return simulated.GetValue(key); }
    std::vector<std::string> Keys() const override { return simulated.Keys(); }

    platform::SimulatedRemoteConfig simulated;
    platform::RemoteDefaults lastDefaults;

private:
    Timeline& timeline_;
};

// Analytics events ("firebase:" + name, "property:" + name + "=" + value) on the timeline.
class RecordingAnalytics : public platform::IFirebaseAnalytics {
public:
    explicit RecordingAnalytics(Timeline& timeline) : timeline_(timeline) {}
    void LogEvent(const std::string& name, const std::vector<platform::AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

private:
    platform::SimulatedFirebaseAnalytics simulated_;
    Timeline& timeline_;
};

// Attribution events ("adjust:" + token) on the timeline.
class RecordingAdjust : public platform::IAdjust {
public:
    explicit RecordingAdjust(Timeline& timeline) : timeline_(timeline) {}
    void Start(const platform::AdjustConfig& config) override { simulated_.Start(config); }
    void TrackEvent(const platform::AdjustEvent& event) override;
    void TrackAdRevenue(const platform::AdjustAdRevenue& revenue) override { simulated_.TrackAdRevenue(revenue); }

private:
    platform::SimulatedAdjust simulated_;
    Timeline& timeline_;
};

// A fresh engine, platform and toolkit for one test, with the shipped settings assets, an in-memory
// preference store and a scripted web client whose probe page answers.
class ToolkitStart {
public:
    ToolkitStart();
    ~ToolkitStart();

    // A data folder with the shipped assets, the analytics settings patched with the given fields;
    // a null asset leaves that asset out.
    void UseData(const nlohmann::json& firebasePatch, bool withAdSettings = true);
    // Subscribes to both start-up events (before Initialize, to see their order) and starts the module.
    void Start();
    // Steps frames until the fetch-done event was raised or the seconds have passed.
    void RunUntilFetchDone(float seconds = 15);
    std::string ProbeAddress() const;

    engine::Engine engine;
    platform::PlatformDriver driver;
    Timeline timeline;
    RecordingRemoteConfig* remote = nullptr;
    engine::ScriptedWebClient* web = nullptr;
    std::unique_ptr<TempFolder> data;
};

}  // namespace vestique_test
