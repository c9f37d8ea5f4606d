#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/Deferred.h"
#include "platform/firebase/FetchScript.h"
#include "platform/firebase/IRemoteConfig.h"

namespace platform {

// A remote-configuration back end that serves the values of remote_config.json, read at each fetch
// from the save folder or else the data folder (no file: no values). Activated values are kept in
// remote_config_active.json in the save folder, so a later run holds them as the device's cache does.
class SimulatedRemoteConfig : public IRemoteConfig {
public:
    static constexpr const char* SERVER_FILE = "remote_config.json";
    static constexpr const char* ACTIVE_FILE = "remote_config_active.json";

    SimulatedRemoteConfig();

    void SetDefaultsAsync(const RemoteDefaults& defaults, std::function<void()> done) override;
    void SetConfigSettingsAsync(const ConfigSettings& settings, std::function<void()> done = {}) override;
    void FetchAsync(std::chrono::milliseconds cacheExpiration, std::function<void(FetchTaskEnd)> done) override;
    void FetchAsync(std::function<void(FetchTaskEnd)> done) override;
    void ActivateAsync(std::function<void(bool)> done) override;
    ConfigInfo Info() const override { return info_; }
    ConfigValue GetValue(const std::string& key) const override;
    std::vector<std::string> Keys() const override;

    // Driver.
    void SetDataFolder(std::filesystem::path folder) { dataFolder_ = std::move(folder); }
    // Also reads the values activated in an earlier run from there.
    void SetSaveFolder(std::filesystem::path folder);
    // Served in place of the files.
    void SetServerValues(const nlohmann::json& values);
    // The next fetches answer so, in order; after them, the standing script.
    void ScriptFetch(FetchScript script) { scripts_.push_back(script); }
    void SetStandingFetch(FetchScript script) { standing_ = script; }
    void SetActivationLatency(double seconds) { activationSeconds_ = seconds; }
    void SetActivationNeverAnswers() { activationSeconds_.reset(); }
    void SetActivatedValues(std::map<std::string, std::string> values) { active_ = std::move(values); }
    const ConfigSettings& Settings() const { return settings_; }
    int FetchCount() const { return fetches_; }

private:
    using Values = std::map<std::string, std::string>;

    void Answer(FetchScript script, std::function<void(FetchTaskEnd)> done);
    void Fail(FetchFailureReason reason);
    std::optional<Values> ServerValues() const;
    static std::optional<Values> ValuesOf(const nlohmann::json& object);
    void LoadActiveCache();
    void SaveActiveCache() const;

    std::filesystem::path dataFolder_;
    std::optional<std::filesystem::path> saveFolder_;
    std::optional<nlohmann::json> serverOverride_;
    std::deque<FetchScript> scripts_;
    FetchScript standing_;
    std::optional<double> activationSeconds_ = 0.05;
    ConfigSettings settings_;
    ConfigInfo info_;
    Values defaults_;
    Values active_;
    std::optional<Values> fetched_;
    std::optional<double> lastSuccessAt_;  // engine real time
    int fetches_ = 0;
    Deferred deferred_;
};

}  // namespace platform
