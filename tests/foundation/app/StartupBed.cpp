/*
 * Sets up and tears down the process-wide state a start-up test runs on, and steps the engine for
 * it. The constructor points resource loading at a temporary copy of the shipped assets, so
 * settings can be changed without touching the source tree. Patches and scenes belong before the
 * test loads its first scene. The destructor resets the shared statics, which would otherwise
 * carry over into the next test.
 */
#include "tests/foundation/app/StartupBed.h"

#include <filesystem>
#include <fstream>

#include "tests/support/FreshToolkit.h"
#include "ads/front/Advertisements.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "platform/events/EventLog.h"
#include "toolkit/analytics/NqFirebase.h"
#include "toolkit/common/NqCommon.h"
#include "toolkit/common/NqCommonConfig.h"
#include "toolkit/common/NqCommonConst.h"
#include "toolkit/remote_config/NqRemoteConfig.h"

namespace vestique_test {

namespace {
const std::filesystem::path kShipped = VESTIQUE_SOURCE_DIR "/data";
}  // namespace

StartupBed::StartupBed() {
    web = &vestique_test::FreshToolkit();
    // A consent is stored, so the front never asks.
    engine::PlayerPrefs::SetInt("UserConsent", 1);
    for (const char* asset : {"CommonSettingsData.json", "FirebaseSettingsData.json", "AdSettingsData.json"}) {
        std::filesystem::copy_file(kShipped / asset, data / asset);
    }
    engine::Resources::SetDataRoot(data.Path());
    driver.RemoteConfig().SetServerValues(nlohmann::json::object());
}

// The body runs before the members are destroyed, so resource loading no longer points at the
// temporary folder when data goes.
StartupBed::~StartupBed() {
    Advertisements::Reset();
    NqToolKit::NqFirebase::Reset();
    NqToolKit::NqCommon::Reset();
    NqToolKit::NqCommonConst::Reset();
    engine::WebRequest::Use(nullptr);
    engine::Device::Reset();
    engine::Resources::SetDataRoot(kShipped);
}

// Starts from the shipped file, not the copy in data, so a second patch of the same asset replaces
// the first. By merge-patch rules a null removes its field and an array is replaced whole.
void StartupBed::PatchAsset(const std::string& asset, const nlohmann::json& patch) {
    std::ifstream in(kShipped / (asset + ".json"));
    nlohmann::json settings = nlohmann::json::parse(in);
    settings.merge_patch(patch);
    std::ofstream(data / (asset + ".json")) << settings.dump(2);
}

int StartupBed::AddScene(const std::string& name, std::function<void()> build) {
    return engine.Scenes().AddToBuild(name, std::move(build));
}

// The condition is tested before each step and once more after the last, so one that already holds
// costs no frame. The frame count is cut down to a whole number.
bool StartupBed::RunUntil(const std::function<bool()>& condition, float seconds) {
    const long frames = static_cast<long>(seconds / engine::Engine::kDefaultDelta);
    for (long frame = 0; frame < frames; ++frame) {
        if (condition()) return true;
        engine.Step();
    }
    return condition();
}

// A missing remote config counts as not done, so this can be polled from the first frame.
bool StartupBed::FetchDone() const {
    const NqToolKit::NqRemoteConfig* remote = NqToolKit::NqFirebase::RemoteConfig();
    return remote != nullptr && remote->IsFetchDone;
}

std::vector<std::string> StartupBed::AnalyticsEvents() {
    std::vector<std::string> names;
    for (const auto& record : platform::EventLog::RecordsOf("firebase_analytics")) names.push_back(record.name);
    return names;
}

}  // namespace vestique_test
