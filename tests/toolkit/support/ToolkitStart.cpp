#include "tests/toolkit/support/ToolkitStart.h"

#include <algorithm>
#include <fstream>

#include "tests/support/FreshToolkit.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "platform/adjust/Adjust.h"
#include "platform/firebase/FirebaseAnalytics.h"
#include "platform/firebase/RemoteConfig.h"
#include "toolkit/analytics/NqFirebase.h"
#include "toolkit/common/NqCommon.h"
#include "toolkit/common/NqCommonConfig.h"
#include "toolkit/remote_config/NqRemoteConfig.h"

namespace vestique_test {

int Timeline::IndexOf(const std::string& entry) const {
    const auto it = std::find(entries_.begin(), entries_.end(), entry);
    return it == entries_.end() ? -1 : static_cast<int>(it - entries_.begin());
}

int Timeline::Count(const std::string& entry) const {
    return static_cast<int>(std::count(entries_.begin(), entries_.end(), entry));
}

std::vector<std::string> Timeline::Only(const std::vector<std::string>& texts) const {
    std::vector<std::string> kept;
    for (const auto& entry : entries_) {
        if (std::find(texts.begin(), texts.end(), entry) != texts.end()) kept.push_back(entry);
    }
    return kept;
}

void RecordingRemoteConfig::SetDefaultsAsync(const platform::RemoteDefaults& defaults, std::function<void()> done) {
    timeline_.Add("remote:defaults");
    lastDefaults = defaults;
    simulated.SetDefaultsAsync(defaults, [this, done = std::move(done)] {
        timeline_.Add("remote:defaults-done");
        if (done) done();
    });
}

void RecordingRemoteConfig::SetConfigSettingsAsync(const platform::ConfigSettings& settings,
                                                   std::function<void()> done) {
    timeline_.Add("remote:settings");
    simulated.SetConfigSettingsAsync(settings, std::move(done));
}

void RecordingRemoteConfig::FetchAsync(std::chrono::milliseconds cacheExpiration,
                                       std::function<void(platform::FetchTaskEnd)> done) {
    timeline_.Add("remote:fetch");
    simulated.FetchAsync(cacheExpiration, [this, done = std::move(done)](platform::FetchTaskEnd end) {
        timeline_.Add("remote:fetched");
        done(end);
    });
}

void RecordingRemoteConfig::FetchAsync(std::function<void(platform::FetchTaskEnd)> done) {
    FetchAsync(std::chrono::milliseconds(simulated.Settings().minimumFetchIntervalInMilliseconds), std::move(done));
}

void RecordingRemoteConfig::ActivateAsync(std::function<void(bool)> done) {
    timeline_.Add("remote:activate");
    simulated.ActivateAsync([this, done = std::move(done)](bool activated) {
        timeline_.Add("remote:activated");
        done(activated);
    });
}

void RecordingAnalytics::LogEvent(const std::string& name, const std::vector<platform::AnalyticsParameter>& parameters) {
    timeline_.Add("firebase:" + name);
    simulated_.LogEvent(name, parameters);
}

void RecordingAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    timeline_.Add("property:" + name + "=" + value);
    simulated_.SetUserProperty(name, value);
}

void RecordingAdjust::TrackEvent(const platform::AdjustEvent& event) {
    timeline_.Add("adjust:" + event.Token());
    simulated_.TrackEvent(event);
}

ToolkitStart::ToolkitStart() {
    web = &vestique_test::FreshToolkit(ProbeAddress());
    engine::Resources::SetDataRoot(VESTIQUE_SOURCE_DIR "/data");
    // The recorders stand in the slots; the driver's own handles of these three are not used.
    auto recording = std::make_unique<RecordingRemoteConfig>(timeline);
    remote = recording.get();
    remote->simulated.SetServerValues(nlohmann::json::object());
    platform::RemoteConfig::Use(std::move(recording));
    platform::FirebaseAnalytics::Use(std::make_unique<RecordingAnalytics>(timeline));
    platform::Adjust::Use(std::make_unique<RecordingAdjust>(timeline));
}

ToolkitStart::~ToolkitStart() {
    NqToolKit::NqFirebase::Reset();
    NqToolKit::NqCommon::Reset();
    engine::WebRequest::Use(nullptr);
    engine::Device::Reset();
    engine::Resources::SetDataRoot(VESTIQUE_SOURCE_DIR "/data");
}

std::string ToolkitStart::ProbeAddress() const { return NqToolKit::NqCommonConfig::DEFAULT_PROBE_ADDRESS; }

void ToolkitStart::UseData(const nlohmann::json& firebasePatch, bool withAdSettings) {
    data = std::make_unique<TempFolder>();
    const std::filesystem::path shipped = VESTIQUE_SOURCE_DIR "/data";
    std::filesystem::copy_file(shipped / "CommonSettingsData.json", *data / "CommonSettingsData.json");
    if (withAdSettings) std::filesystem::copy_file(shipped / "AdSettingsData.json", *data / "AdSettingsData.json");
    if (!firebasePatch.is_null()) {
        std::ifstream in(shipped / "FirebaseSettingsData.json");
        nlohmann::json settings = nlohmann::json::parse(in);
        settings.merge_patch(firebasePatch);
        std::ofstream(*data / "FirebaseSettingsData.json") << settings.dump(2);
    }
    engine::Resources::SetDataRoot(data->Path());
}

void ToolkitStart::Start() {
    NqToolKit::NqFirebase& firebase = NqToolKit::NqFirebase::Instance();
    firebase.OnFirebaseInitializedEvent.Add(
        [this](bool up) { timeline.Add(std::string("event:initialized=") + (up ? "true" : "false")); });
    firebase.OnRemoteFetchDoneEvent.Add([this] { timeline.Add("event:fetch-done"); });
    firebase.Initialize();
    timeline.Add("initialize-returned");
}

void ToolkitStart::RunUntilFetchDone(float seconds) {
    const long frames = static_cast<long>(seconds / engine::Engine::kDefaultDelta);
    for (long i = 0; i < frames && timeline.IndexOf("event:fetch-done") < 0; ++i) engine.Step();
}

}  // namespace vestique_test
