/*
 * Runs the ad front with one network from a JSON asset and records what the front reports. The
 * constructor installs the adapters, stores a consent and sets the default asset; a test may
 * replace the asset until it calls Start. Start subscribes to the front before Initialize, so the
 * events of the start-up loads are recorded as well. One listener appends to events and records
 * together, so equal indexes belong to the same event, and Record relies on that.
 */
#include "tests/ads/adapters/AdmobBed.h"

#include <algorithm>

#include "ads/adapters/AdNetworkAdapters.h"
#include "engine/device/Device.h"
#include "engine/prefs/PlayerPrefs.h"
#include "toolkit/common/NqCommon.h"
#include "toolkit/common/NqCommonConfig.h"

namespace vestique_test {

namespace {

// The inner braces are a key and its value, which makes nlohmann::json build an object here and
// not an array.
nlohmann::json Id(const std::string& id) { return {{"id", id}}; }

}  // namespace

AdmobBed::AdmobBed() {
    NqToolKit::AdNetworkAdapters::Install();
    // 1 is the number of UserConsent::Accept. A test that wants the consent flow has to delete
    // this key after the bed is constructed.
    engine::PlayerPrefs::SetInt(Advertisements::USER_CONSENT_KEY, 1);
    UseAsset(Asset());
}

AdmobBed::~AdmobBed() = default;

nlohmann::json AdmobBed::Asset() {
    nlohmann::json asset = FrontBed::Asset();
    // Drops the second mediation row, so the base asset must hold at least two; erasing an index
    // out of range throws.
    asset["mediationSettings"].erase(1);
    asset["advertiserSettings"] = nlohmann::json::array({{
        {"advertiser", 0},
        {"useSDK", true},
        {"useGDPR", true},
        {"platformSettings", nlohmann::json::array({{{"platform", 0},
                                                     {"enabled", true},
                                                     {"idBanner", Id("unit-banner")},
                                                     {"idInterstitial", Id("unit-inter")},
                                                     {"idRewarded", Id("unit-reward")},
                                                     {"idAppOpen", Id("unit-open")},
                                                     {"idNative", Id("unit-native")}}})},
    }});
    asset["debugLog"] = true;
    asset["intervalCollapsibleBannerFromStart"] = 0;
    return asset;
}

// Meant to be called once per bed, since each call adds the listeners again.
NqToolKit::CustomAdmob& AdmobBed::Start(int frames) {
    Advertisements& ads = Front();
    const auto record = [this](const std::string& kind, Advertisements::AdEvent& event) {
        // The kind is captured by value because the listener outlives this call. It also holds the
        // bed's address, so the bed must stay in place while the front raises events.
        event.Add([this, kind](AdEventData& data) {
            events.push_back(kind + ":" + data.AdAction);
            records.push_back(data);
        });
    };
    record("Banner", ads.OnBannerCallLoad);
    record("Banner", ads.OnBannerRequest);
    record("Banner", ads.OnBannerLoaded);
    record("Banner", ads.OnBannerLoadFailed);
    record("Banner", ads.OnBannerClicked);
    record("Banner", ads.OnBannerOpen);
    record("Banner", ads.OnBannerPaid);
    for (auto* event : {&ads.OnInterCallLoad, &ads.OnInterRequest, &ads.OnInterLoaded, &ads.OnInterLoadFailed,
                        &ads.OnInterCallShow, &ads.OnInterOpen, &ads.OnInterShowFailed, &ads.OnInterClicked,
                        &ads.OnInterClosed, &ads.OnInterPaid}) {
        record("Inter", *event);
    }
    for (auto* event : {&ads.OnRewardedCallLoad, &ads.OnRewardedRequest, &ads.OnRewardedLoaded,
                        &ads.OnRewardedLoadFailed, &ads.OnRewardedCallShow, &ads.OnRewardedOpen,
                        &ads.OnRewardedShowFailed, &ads.OnRewardedClicked, &ads.OnRewardedClosed,
                        &ads.OnRewardedRecieve, &ads.OnRewardedPaid}) {
        record("Reward", *event);
    }
    for (auto* event : {&ads.OnAppOpenCallLoad, &ads.OnAppOpenRequest, &ads.OnAppOpenLoaded, &ads.OnAppOpenLoadFailed,
                        &ads.OnAppOpenCallShow, &ads.OnAppOpenOpen, &ads.OnAppOpenShowFailed,
                        &ads.OnAppOpenClicked, &ads.OnAppOpenClosed, &ads.OnAppOpenPaid}) {
        record("AppOpen", *event);
    }
    for (auto* event : {&ads.OnNativeCallLoad, &ads.OnNativenRequest, &ads.OnNativeLoaded, &ads.OnNativeLoadFailed,
                        &ads.OnNativeCallShow, &ads.OnNativeOpen, &ads.OnNativeClicked}) {
        record("Native", *event);
    }
    ads.Initialize();
    Step(frames);
    return Adapter();
}

NqToolKit::CustomAdmob& AdmobBed::Adapter() const {
    // The adapter must already be a component of the front's object, so ask for it after the front
    // has been initialised.
    return *Front().GetGameObject().GetComponent<NqToolKit::CustomAdmob>();
}

void AdmobBed::SetOnline(bool online) {
    // With the connection probe switched off, the reachability set below decides alone. Both
    // switches are static and keep these values after the call.
    NqToolKit::NqCommonConfig::EnableNetworkReachable = true;
    NqToolKit::NqCommonConfig::EnableInternetConnection = false;
    engine::Device::SetInternetReachability(online ? engine::NetworkReachability::ViaLocalArea
                                                   : engine::NetworkReachability::NotReachable);
    // Runs the check right away, so the caller needs no frames before the new state counts.
    NqToolKit::NqCommon::Instance().HandleCheckInternet();
}

std::vector<std::string> AdmobBed::Events(const std::string& prefix) const {
    std::vector<std::string> kept;
    // rfind with position 0 can match only at the start, which makes it a prefix test. An empty
    // prefix keeps all events.
    std::copy_if(events.begin(), events.end(), std::back_inserter(kept),
                 [&prefix](const std::string& e) { return e.rfind(prefix, 0) == 0; });
    return kept;
}

int AdmobBed::Count(const std::string& event) const {
    // Compares whole names: "Banner:load" does not count "Banner:loaded".
    return static_cast<int>(std::count(events.begin(), events.end(), event));
}

AdEventData AdmobBed::Record(const std::string& event) const {
    const auto it = std::find(events.begin(), events.end(), event);
    // The position found in events is used in records: a first match at index 4 returns
    // records[4].
    return it == events.end() ? AdEventData{} : records[static_cast<std::size_t>(it - events.begin())];
}

}  // namespace vestique_test
