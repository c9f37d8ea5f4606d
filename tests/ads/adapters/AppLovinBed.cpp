/*
 * Starts the ad front with the AppLovin adapter on the simulated SDK and records its reports. The
 * constructor only stores a consent and installs the adapters; the asset is built in Start, so
 * each test can alter it through a patch. Start then subscribes, initialises the front and lets a
 * second pass, in that order, so the first loads are recorded too. One listener fills reports and
 * steps together, and Clear empties both to keep their indexes matched.
 */
#include "tests/ads/adapters/AppLovinBed.h"

#include "ads/adapters/AdNetworkAdapters.h"
#include "engine/device/Device.h"
#include "engine/prefs/PlayerPrefs.h"

namespace vestique_test {

AppLovinBed::AppLovinBed() {
    engine::PlayerPrefs::SetInt("UserConsent", 1);
    NqToolKit::AdNetworkAdapters::Install();
}

nlohmann::json AppLovinBed::Asset(const nlohmann::json& patch) {
    nlohmann::json asset = FrontBed::Asset();
    // Works by position: the first row of the base asset is switched off and the second gets the
    // platform settings. Another row order in FrontBed::Asset would configure the wrong network.
    asset["advertiserSettings"][0]["useSDK"] = false;
    asset["advertiserSettings"][1]["platformSettings"] = nlohmann::json::array({{
        {"platform", 0},
        {"enabled", true},
        {"appId", {{"id", SDK_KEY}}},
        {"idBanner", {{"id", BANNER}}},
        {"idInterstitial", {{"id", INTER}}},
        {"idRewarded", {{"id", REWARD}}},
        {"idAppOpen", {{"id", APP_OPEN}}},
        {"idNative", {{"id", "al-native"}}},
        {"idMrec", {{"id", "al-mrec"}}},
    }});
    // A JSON merge patch merges objects key by key and removes keys whose value is null, but
    // replaces arrays whole. A patch for one entry of advertiserSettings must therefore carry the
    // complete array.
    asset.merge_patch(patch);
    return asset;
}

NqToolKit::CustomAppLovin& AppLovinBed::Start(const nlohmann::json& patch) {
    bed.UseAsset(Asset(patch));
    Advertisements& front = Front();
    Record(front);
    front.Initialize();
    bed.engine.StepSeconds(1);
    return Adapter();
}

NqToolKit::CustomAppLovin& AppLovinBed::Adapter() const {
    return *Front().GetGameObject().GetComponent<NqToolKit::CustomAppLovin>();
}

// Subscribes to banner, interstitial, rewarded and app-open events. Paid and native events are not
// among them, so tests can't look for those in steps.
void AppLovinBed::Record(Advertisements& front) {
    const auto listen = [this](Advertisements::AdEvent& event, const std::string& type) {
        // The type is copied into the listener, which is still called after this function has
        // returned.
        event.Add([this, type](AdEventData& data) {
            reports.push_back(data);
            steps.push_back(type + ":" + data.AdAction);
        });
    };
    for (auto* event : {&front.OnBannerCallLoad, &front.OnBannerRequest, &front.OnBannerLoaded,
                        &front.OnBannerLoadFailed, &front.OnBannerClicked, &front.OnBannerOpen}) {
        listen(*event, "Banner");
    }
    for (auto* event : {&front.OnInterCallLoad, &front.OnInterRequest, &front.OnInterLoaded, &front.OnInterLoadFailed,
                        &front.OnInterCallShow, &front.OnInterOpen, &front.OnInterShowFailed, &front.OnInterClicked,
                        &front.OnInterClosed}) {
        listen(*event, "Interstitial");
    }
    for (auto* event : {&front.OnRewardedCallLoad, &front.OnRewardedRequest, &front.OnRewardedLoaded,
                        &front.OnRewardedLoadFailed, &front.OnRewardedCallShow, &front.OnRewardedOpen,
                        &front.OnRewardedShowFailed, &front.OnRewardedClicked, &front.OnRewardedClosed,
                        &front.OnRewardedRecieve}) {
        listen(*event, "Rewarded");
    }
    for (auto* event : {&front.OnAppOpenCallLoad, &front.OnAppOpenRequest, &front.OnAppOpenLoaded,
                        &front.OnAppOpenLoadFailed, &front.OnAppOpenCallShow, &front.OnAppOpenOpen,
                        &front.OnAppOpenShowFailed, &front.OnAppOpenClicked, &front.OnAppOpenClosed}) {
        listen(*event, "AppOpen");
    }
}

std::vector<std::string> AppLovinBed::Steps(const std::string& type) const {
    std::vector<std::string> result;
    // The colon belongs to the prefix, so the type has to match in full; "Banner:loaded" comes
    // back as "loaded".
    const std::string prefix = type + ":";
    for (const std::string& step : steps) {
        if (step.rfind(prefix, 0) == 0) result.push_back(step.substr(prefix.size()));
    }
    return result;
}

void AppLovinBed::Clear() {
    reports.clear();
    steps.clear();
}

void AppLovinBed::SetOnline(bool online) {
    engine::Device::SetInternetReachability(online ? engine::NetworkReachability::ViaLocalArea
                                                   : engine::NetworkReachability::NotReachable);
    // Lets the running front notice the change before the caller goes on. Loads or retries that
    // fall due within these 1.2 seconds are recorded as well.
    bed.engine.StepSeconds(1.2f);
}

}  // namespace vestique_test
