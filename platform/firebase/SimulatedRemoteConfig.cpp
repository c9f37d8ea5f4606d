/*
 * Plays a remote-configuration back end: a fetch sets the served values aside, and an activation
 * makes them the ones GetValue prefers over defaults. Each fetch takes the next queued script, or
 * the standing one, then applies the cache age and the time-out before Answer records the result.
 * Served values come from an override or else from a file. Once a save folder is set, activated
 * values are stored there and become active again when that folder is next set.
 */
#include "platform/firebase/SimulatedRemoteConfig.h"

#include <fstream>
#include <set>

#include "engine/core/Time.h"
#include "engine/device/SafeFile.h"
#include "engine/json/BoundedJson.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace platform {

namespace {

constexpr const char* kTag = "[Remote Config] ";

// The two empty results differ. No value means there is no such file, and ServerValues tries the
// next one; a JSON null means the file is there but unreadable as JSON, which ends the search and
// makes the fetch fail in ValuesOf.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file);
    std::string why;
    nlohmann::json parsed = engine::BoundedJson::Parse(in, &why);
    if (parsed.is_discarded()) {
        engine::Log::Error(std::string(kTag) + file.string() + " is not JSON: " + why);
        return nlohmann::json();  // present but unusable
    }
    return parsed;
}

std::string TextOf(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    // Goes through the same conversion as defaults, so a served 5.0 becomes "5", which LongValue
    // accepts; dump would give "5.0".
    if (value.is_number_float()) return RemoteDefaultText(value.get<double>());
    // Integers, null, arrays and objects keep their JSON text.
    return value.dump();
}

}  // namespace

SimulatedRemoteConfig::SimulatedRemoteConfig() : dataFolder_(engine::Resources::DataRoot()) {}

void SimulatedRemoteConfig::SetDefaultsAsync(const RemoteDefaults& defaults, std::function<void()> done) {
    // Defaults are merged: a known key is overwritten and keys not named here stay. They can be
    // read at once, before done is called.
    for (const auto& [key, value] : defaults) defaults_[key] = RemoteDefaultText(value);
    if (done) deferred_.AfterFrames(1, std::move(done));
}

void SimulatedRemoteConfig::SetConfigSettingsAsync(const ConfigSettings& settings, std::function<void()> done) {
    settings_ = settings;
    if (done) deferred_.AfterFrames(1, std::move(done));
}

void SimulatedRemoteConfig::FetchAsync(std::function<void(FetchTaskEnd)> done) {
    FetchAsync(std::chrono::milliseconds(settings_.minimumFetchIntervalInMilliseconds), std::move(done));
}

void SimulatedRemoteConfig::FetchAsync(std::chrono::milliseconds cacheExpiration,
                                       std::function<void(FetchTaskEnd)> done) {
    ++fetches_;
    FetchScript script = standing_;
    // A queued script is used up by one fetch, even when that fetch turns out to be throttled.
    if (!scripts_.empty()) {
        script = scripts_.front();
        scripts_.pop_front();
    }
    const double now = engine::Time::RealtimeExact();
    const double age = lastSuccessAt_ ? now - *lastSuccessAt_ : 0;
    const double expiration = static_cast<double>(cacheExpiration.count()) / 1000.0;
    // With an expiration of 43200 s and a success 600 s ago, the fetch is throttled and the end
    // time is set 42600 s ahead. An expiration of 0 does not throttle, as the age is not below 0.
    if (lastSuccessAt_ && age < expiration && script.outcome != FetchScript::Outcome::NeverAnswers) {
        // A fetch within the cache age is answered at once from the device, as throttled.
        info_.throttledEndTime = std::chrono::system_clock::now() +
                                 std::chrono::milliseconds(static_cast<long long>((expiration - age) * 1000.0));
        script = FetchScript{0.0, FetchScript::Outcome::Failure, FetchFailureReason::Throttled};
    }
    // Nothing is scheduled, so done is never called and the info stays as it was.
    if (script.outcome == FetchScript::Outcome::NeverAnswers) return;
    const double timeout = static_cast<double>(settings_.fetchTimeoutInMilliseconds) / 1000.0;
    // With a time-out of 30 s, a scripted latency of 45 s becomes a failure after 30 s, whatever
    // outcome was scripted.
    if (script.latencySeconds > timeout) {
        script = FetchScript{timeout, FetchScript::Outcome::Failure, FetchFailureReason::Error};
    }
    // The lambda is mutable so that done can be moved out of it.
    deferred_.AfterRealSeconds(script.latencySeconds, [this, script, done = std::move(done)]() mutable {
        Answer(script, std::move(done));
    });
}

void SimulatedRemoteConfig::Answer(FetchScript script, std::function<void(FetchTaskEnd)> done) {
    FetchTaskEnd end = FetchTaskEnd::Completed;
    switch (script.outcome) {
        case FetchScript::Outcome::Success:
            // The served values are read when the answer arrives, not when the fetch began, so a
            // change made during the latency is picked up.
            if (std::optional<Values> values = ServerValues()) {
                // Replaces an earlier fetch that was not activated; GetValue does not see these
                // values until ActivateAsync.
                fetched_ = std::move(values);
                info_.lastFetchStatus = LastFetchStatus::Success;
                info_.fetchTime = std::chrono::system_clock::now();
                // Throttling measures age on the engine's time, while fetchTime above is
                // wall-clock time for the caller.
                lastSuccessAt_ = engine::Time::RealtimeExact();
            } else {
                Fail(FetchFailureReason::Error);
                end = FetchTaskEnd::Faulted;
            }
            break;
        case FetchScript::Outcome::Failure:
            Fail(script.reason);
            end = FetchTaskEnd::Faulted;
            break;
        // The task itself completes here, though the status says pending; callers have to look at
        // both.
        case FetchScript::Outcome::Pending: info_.lastFetchStatus = LastFetchStatus::Pending; break;
        case FetchScript::Outcome::Canceled:
            Fail(FetchFailureReason::Error);
            end = FetchTaskEnd::Canceled;
            break;
        case FetchScript::Outcome::NeverAnswers: return;
    }
    if (done) done(end);
}

// The reason has meaning only while the status is Failure, as a later success does not reset it.
void SimulatedRemoteConfig::Fail(FetchFailureReason reason) {
    info_.lastFetchStatus = LastFetchStatus::Failure;
    info_.lastFetchFailureReason = reason;
}

void SimulatedRemoteConfig::ActivateAsync(std::function<void(bool)> done) {
    // Without an activation time, the activation never answers and changes nothing.
    if (!activationSeconds_) return;
    deferred_.AfterRealSeconds(*activationSeconds_, [this, done = std::move(done)] {
        // Checked when the delay is over, so a fetch that lands during the wait is activated as
        // well.
        const bool activated = fetched_.has_value();
        if (activated) {
            // The whole set is replaced, so a key no longer served falls back to its default.
            active_ = std::move(*fetched_);
            // A moved-from optional still holds a value; without the reset the next activation
            // would answer true and install the leftovers.
            fetched_.reset();
            SaveActiveCache();
        }
        if (done) done(activated);
    });
}

ConfigValue SimulatedRemoteConfig::GetValue(const std::string& key) const {
    if (const auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::RemoteValue};
    if (const auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::DefaultValue};
    return {};
}

std::vector<std::string> SimulatedRemoteConfig::Keys() const {
    // The set drops keys found in both maps and returns them sorted.
    std::set<std::string> keys;
    for (const auto& entry : active_) keys.insert(entry.first);
    for (const auto& entry : defaults_) keys.insert(entry.first);
    return {keys.begin(), keys.end()};
}

void SimulatedRemoteConfig::SetServerValues(const nlohmann::json& values) { serverOverride_ = values; }

std::optional<SimulatedRemoteConfig::Values> SimulatedRemoteConfig::ValuesOf(const nlohmann::json& object) {
    if (!object.is_object()) {
        engine::Log::Error(std::string(kTag) + "The served values are not an object of keys");
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, value] : object.items()) values[key] = TextOf(value);
    return values;
}

std::optional<SimulatedRemoteConfig::Values> SimulatedRemoteConfig::ServerValues() const {
    // An override hides both files. One that is not an object makes the fetch end as faulted.
    if (serverOverride_) return ValuesOf(*serverOverride_);
    std::vector<std::filesystem::path> files;
    if (saveFolder_) files.push_back(*saveFolder_ / SERVER_FILE);
    files.push_back(dataFolder_ / SERVER_FILE);
    // The save folder's file comes first, and the first file present is used alone; the two are
    // not merged.
    for (const auto& file : files) {
        if (std::optional<nlohmann::json> served = ReadJsonFile(file)) return ValuesOf(*served);
    }
    // With no file at all the fetch still succeeds, with no values; activating that clears the
    // active ones.
    return Values{};
}

void SimulatedRemoteConfig::SetSaveFolder(std::filesystem::path folder) {
    saveFolder_ = std::move(folder);
    // Must follow the assignment, as the load dereferences saveFolder_.
    LoadActiveCache();
}

void SimulatedRemoteConfig::LoadActiveCache() {
    const std::optional<nlohmann::json> cached = ReadJsonFile(*saveFolder_ / ACTIVE_FILE);
    if (!cached) return;
    // A cache that is not an object leaves the active values as they are. Loading does not set
    // lastSuccessAt_, so it does not throttle the next fetch.
    if (std::optional<Values> values = ValuesOf(*cached)) active_ = std::move(*values);
}

void SimulatedRemoteConfig::SaveActiveCache() const {
    // Without a save folder, activated values live only in memory.
    if (!saveFolder_) return;
    std::error_code error;
    std::filesystem::create_directories(*saveFolder_, error);
    // Never opened in place: a pipe at the name would hold the frame until someone reads it.
    const std::string text = nlohmann::json(active_).dump(2) + '\n';
    if (const auto problem = engine::SafeFile::Replace(*saveFolder_ / ACTIVE_FILE, text.data(), text.size())) {
        engine::Log::Error(std::string(kTag) + "Cannot keep the activated values in " + saveFolder_->string() +
                           ": " + *problem);
    }
}

}  // namespace platform
