/*
 * Builds the surroundings of one front test and takes them down again. The constructor fills a
 * folder of its own with settings, makes it the data root and installs a factory that hands the
 * front fake adapters. A test may then change the asset, start the toolkit and start the front, in
 * that order, after which the adapters can be reached by network. Much of this state is global, so
 * the destructor resets it for the next test.
 */
#include "tests/ads/front/FrontBed.h"

#include <filesystem>
#include <fstream>

#include "tests/support/FreshToolkit.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "toolkit/analytics/NqFirebase.h"
#include "toolkit/common/NqCommon.h"
#include "toolkit/common/NqCommonConfig.h"
#include "toolkit/remote_config/NqRemoteConfig.h"

namespace vestique_test {

namespace {

const std::filesystem::path kShipped = VESTIQUE_SOURCE_DIR "/data";

nlohmann::json TypeRow(int type, int order) { return {{"adType", type}, {"order", order}}; }

// One order number goes to all six ad types, so a network has the same rank for each.
nlohmann::json MediationRow(int network, int order) {
    return {{"advertiser", network},
            {"bannerSettings", TypeRow(1, order)},
            {"interstitialSettings", TypeRow(2, order)},
            {"rewardedSettings", TypeRow(3, order)},
            {"appOpenSettings", TypeRow(4, order)},
            {"nativeSettings", TypeRow(5, order)},
            {"mrecSettings", TypeRow(6, order)}};
}

nlohmann::json SdkRow(int network) {
    return {{"advertiser", network},
            {"useSDK", true},
            {"useGDPR", false},
            {"platformSettings", nlohmann::json::array({{{"platform", 0}, {"enabled", true}}})}};
}

}  // namespace

FrontBed::FrontBed() {
    web = &vestique_test::FreshToolkit();
    // Copied rather than read in place, so UseAsset can write its file beside them without
    // touching the shipped folder.
    std::filesystem::copy_file(kShipped / "CommonSettingsData.json", data / "CommonSettingsData.json");
    std::filesystem::copy_file(kShipped / "FirebaseSettingsData.json", data / "FirebaseSettingsData.json");
    engine::Resources::SetDataRoot(data.Path());
    UseAsset(Asset());
    Advertisements::SetAdapterFactory([this](NqToolKit::SupportedAdvertisers network, engine::GameObject& object) {
        FakeAdapter& adapter = object.AddComponent<FakeAdapter>();
        adapter.Configure(network);
        // The map only borrows the pointer; the component belongs to the front's object and the
        // entry is valid no longer than that.
        adapters[network] = &adapter;
        return static_cast<NqToolKit::ICustomAds*>(&adapter);
    });
}

FrontBed::~FrontBed() {
    // The factory's lambda captures this bed, so it must be gone before the bed is.
    Advertisements::SetAdapterFactory(nullptr);
    Advertisements::Reset();
    NqToolKit::NqFirebase::Reset();
    NqToolKit::NqCommon::Reset();
    engine::WebRequest::Use(nullptr);
    engine::Device::Reset();
    engine::Resources::SetDataRoot(kShipped);
}

nlohmann::json FrontBed::Asset() {
    nlohmann::json asset = {
        {"mediationSettings", nlohmann::json::array({MediationRow(0, 1), MediationRow(1, 2)})},
        {"advertiserSettings", nlohmann::json::array({SdkRow(0), SdkRow(1)})},
        {"enableLoadingShow", false},
        {"timeLoadingShow", 1},
    };
    return asset;
}

void FrontBed::UseAsset(const nlohmann::json& asset) {
    const std::filesystem::path file = data / "AdSettingsData.json";
    // Removing first makes the null case leave no file; a file that is not there yet is no error.
    std::filesystem::remove(file);
    // The unnamed stream closes at the end of the statement, so the file is complete on return.
    if (!asset.is_null()) std::ofstream(file) << asset.dump(2);
}

void FrontBed::StartToolkit(const nlohmann::json& serverValues) {
    // Set before Initialize, so the fetch it starts finds these values.
    driver.RemoteConfig().SetServerValues(serverValues);
    NqToolKit::NqFirebase::Instance().Initialize();
    // Stops after 900 frames without failing, so a fetch that never ends cannot hang the test. The
    // pointer may still be null in early frames.
    for (int frame = 0; frame < 900; ++frame) {
        const NqToolKit::NqRemoteConfig* remote = NqToolKit::NqFirebase::RemoteConfig();
        if (remote != nullptr && remote->IsFetchDone) return;
        engine.Step();
    }
}

Advertisements& FrontBed::StartFront() {
    Advertisements& front = Front();
    front.Initialize();
    engine.Step();
    return front;
}

FakeAdapter* FrontBed::Adapter(NqToolKit::SupportedAdvertisers network) const {
    const auto it = adapters.find(network);
    return it == adapters.end() ? nullptr : it->second;
}

void FrontBed::RunUntilGameTime(float seconds) {
    while (engine::Time::GameTime() < seconds) engine.Step();
}

}  // namespace vestique_test
