/*
 * Checks how the AppLovin adapter starts up and how it loads and reloads full-screen ads, using
 * the simulated SDK in AppLovinBed. Start merges the given overrides into the settings and brings
 * the adapter up; with automatic loading it then requests app-open, interstitial and rewarded ads.
 * A failed load schedules another after a growing delay, up to a limit, and a load asked for
 * offline is held until the connection returns. Load scripts must be set before Start, because the
 * first loads happen during it.
 */
#include <gtest/gtest.h>

#include "ads/adapters/AdNetworkAdapters.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "tests/ads/adapters/AppLovinBed.h"

namespace vestique_test {
namespace {

using platform::AppLovinAdKind;
using platform::AppLovinLoadScript;

// The failing answer shared by the retry tests. Fields not named here keep the script's defaults.
const AppLovinLoadScript kNoFill{.fills = false, .errorMessage = "No fill here"};

TEST(CustomAppLovinStart, StartsTheSdkWithTheRowsIdsKeyAndTestDevice) {
    AppLovinBed al;
    NqToolKit::CustomAppLovin& adapter = al.Start({{"debugLog", true}, {"enableAppLovinMediationsDebug", true}});
    platform::SimulatedAppLovinSdk& sdk = al.Sdk();
    EXPECT_TRUE(adapter.initialized);
    EXPECT_EQ(adapter.bannerId, AppLovinBed::BANNER);
    EXPECT_EQ(adapter.mrecId, "al-mrec");
    EXPECT_EQ(sdk.SdkKey(), AppLovinBed::SDK_KEY);
    // Testing on all devices is off: one empty entry.
    EXPECT_EQ(sdk.TestDeviceIds(), std::vector<std::string>{""});
    EXPECT_TRUE(sdk.VerboseLogging());
    EXPECT_TRUE(sdk.CreativeDebuggerEnabled());
    EXPECT_EQ(sdk.MediationDebuggerShown(), 1);
    EXPECT_TRUE(engine::Log::Contains("MobieAdsScripts (CustomAppLovin) Start Initialization"));
    EXPECT_TRUE(engine::Log::Contains("MobieAdsScripts (CustomAppLovin) Init Complete"));
    EXPECT_TRUE(engine::Log::Contains(std::string("Applovin Banner ID: ") + AppLovinBed::BANNER));
    // Ids may appear in the debug lines, but the SDK key must not, even with debug on.
    EXPECT_FALSE(engine::Log::Contains(AppLovinBed::SDK_KEY));
    // Automatic loading: every full-screen kind once, answered.
    for (const AppLovinAdKind kind : {AppLovinAdKind::AppOpen, AppLovinAdKind::Interstitial, AppLovinAdKind::Rewarded}) {
        EXPECT_EQ(sdk.LoadCount(kind), 1);
    }
    EXPECT_EQ(al.Steps("Rewarded"), (std::vector<std::string>{"call_load", "request", "loaded"}));
    EXPECT_TRUE(adapter.IsRewardVideoAvailable());
    EXPECT_EQ(al.reports.back().AdPlatForm, "AppLovin");
    EXPECT_EQ(adapter.adSourceNameRewarded, "AppLovin");

    // A second start changes nothing but the copied front settings.
    adapter.InitializeAds(UserConsent::Deny, UserConsent::Deny, {});
    // The second call passed an empty row list. Had the rows been read again, the id would no
    // longer be the one from the first start.
    EXPECT_EQ(adapter.bannerId, AppLovinBed::BANNER);
    EXPECT_EQ(adapter.consent, UserConsent::Deny);
}

TEST(CustomAppLovinStart, WritesNoDebugLineUnlessTheFrontsDebugIsSet) {
    AppLovinBed al;
    al.Start();
    EXPECT_FALSE(al.Sdk().VerboseLogging());
    EXPECT_FALSE(engine::Log::Contains("CustomAppLovin"));
    EXPECT_FALSE(engine::Log::Contains("Applovin"));
}

TEST(CustomAppLovinStart, ConsentReachesTheSdkUnsetCountingAsConsent) {
    struct Case {
        UserConsent consent, ccpa;
        bool children;
        bool wantConsent, wantDoNotSell;
    };
    // Consent reaches the SDK as true unless it is Deny, so Unset gives true. Do-not-sell is true
    // for a CCPA answer of Deny and false for Unset and Accept.
    for (const Case c : {Case{UserConsent::Unset, UserConsent::Unset, false, true, false},
                         Case{UserConsent::Accept, UserConsent::Deny, true, true, true},
                         Case{UserConsent::Deny, UserConsent::Accept, false, false, false}}) {
        AppLovinBed al;
        al.bed.engine.Step();
        // Makes the adapter directly and not through the front, so the test can pass its own
        // consents and row. The cast holds because Create is asked for the AppLovin adapter.
        NqToolKit::CustomAppLovin& adapter = *static_cast<NqToolKit::CustomAppLovin*>(
            NqToolKit::AdNetworkAdapters::Create(NqToolKit::SupportedAdvertisers::AppLovin,
                                             al.bed.engine.CreateObject("Ads")));
        NqToolKit::PlatformSettings row;
        row.directedForChildren = c.children;
        adapter.InitializeAds(c.consent, c.ccpa, {row});
        al.bed.engine.StepSeconds(1);
        EXPECT_EQ(al.Sdk().HasUserConsent(), c.wantConsent);
        EXPECT_EQ(al.Sdk().DoNotSell(), c.wantDoNotSell);
        EXPECT_EQ(al.Sdk().IsAgeRestrictedUser(), c.children);

        adapter.UpdateConsent(UserConsent::Deny, UserConsent::Deny);
        EXPECT_EQ(al.Sdk().HasUserConsent(), false);
        EXPECT_EQ(al.Sdk().DoNotSell(), true);
        // UpdateConsent passes the new answers to the SDK but leaves the adapter's own field at
        // the value given at start.
        EXPECT_EQ(adapter.consent, c.consent);
    }
}

TEST(CustomAppLovinStart, RemoteIdsReplaceTheRowsUnlessEmpty) {
    AppLovinBed al;
    // The remote values must be in place before Start, where the adapter settles its ids. The
    // banner and app-open ids replace those of the row, while the rewarded one stays.
    al.bed.StartToolkit({{"applovin_key", R"({"banner_id":"remote-banner","rewarded_id":"","app_open_id":"remote-ao"})"}});
    NqToolKit::CustomAppLovin& adapter = al.Start();
    EXPECT_EQ(adapter.bannerId, "remote-banner");
    EXPECT_EQ(adapter.rewardedVideoId, AppLovinBed::REWARD);
    EXPECT_EQ(adapter.appOpenId, "remote-ao");
    EXPECT_TRUE(adapter.IsAppOpenAvailable());
}

TEST(CustomAppLovinStart, ManualLoadingWaitsForTheFrontsEventOnceAndOnlyForFlaggedKinds) {
    AppLovinBed al;
    // Both settings work together: manual loading holds back the flagged app-open kind, while the
    // two unflagged kinds still load at start.
    al.Start({{"loadAdsType", 1}, {"appOpenLoadManual", true}});
    platform::SimulatedAppLovinSdk& sdk = al.Sdk();
    EXPECT_EQ(sdk.LoadCount(AppLovinAdKind::AppOpen), 0);
    EXPECT_EQ(sdk.LoadCount(AppLovinAdKind::Interstitial), 1);
    EXPECT_EQ(sdk.LoadCount(AppLovinAdKind::Rewarded), 1);
    al.Front().LoadAdsManual();
    // The second event must find nothing left to load, which the counts of 1 below confirm.
    al.Front().LoadAdsManual();
    al.bed.engine.StepSeconds(1);
    EXPECT_EQ(sdk.LoadCount(AppLovinAdKind::AppOpen), 1);
    EXPECT_EQ(sdk.LoadCount(AppLovinAdKind::Interstitial), 1);
    EXPECT_EQ(sdk.LoadCount(AppLovinAdKind::Rewarded), 1);
    EXPECT_TRUE(al.Adapter().IsAppOpenAvailable());
    EXPECT_EQ(al.Steps("AppOpen"), (std::vector<std::string>{"call_load", "request", "loaded"}));
}

// The delay after failure n is 20 seconds times two to the power n, with n counted up to 6: 40,
// 80, 160, 320, 640, then 1280 five times. After ten retries the count is at its limit, and just a
// focus event brings one more load.
TEST(CustomAppLovinLoad, FailedLoadsRetryWithGrowingDelaysUpToTheLimitThenOnceMoreOnFocus) {
    AppLovinBed al;
    al.Sdk().SetStandingLoad(AppLovinAdKind::Rewarded, kNoFill);
    NqToolKit::CustomAppLovin& adapter = al.Start();
    std::vector<float> failedAt;
    std::vector<float> loadAt;
    al.Front().OnRewardedLoadFailed.Add([&](AdEventData& data) {
        failedAt.push_back(engine::Time::GameTime());
        EXPECT_EQ(data.AdErrorMessage, "No fill here");
    });
    al.Front().OnRewardedCallLoad.Add([&](AdEventData&) { loadAt.push_back(engine::Time::GameTime()); });
    failedAt.push_back(engine::Time::GameTime());  // the start-up failure, already reported
    // The ten delays take 7640 seconds. The rest is longer than another 1280, so an eleventh
    // reload would show up in the counts.
    al.bed.engine.StepSeconds(9000, 0.5f);

    const std::vector<float> want{40, 80, 160, 320, 640, 1280, 1280, 1280, 1280, 1280};
    ASSERT_EQ(loadAt.size(), want.size());
    // One failure more than there are reloads, because the start-up failure was put in by hand.
    // The sizes are asserted since the loop indexes both lists.
    ASSERT_EQ(failedAt.size(), want.size() + 1);
    for (std::size_t i = 0; i < want.size(); ++i) {
        // Time from a failure to the load that follows it. Frames of half a second make the delay
        // end a little late, hence the tolerance of one second.
        const float gap = loadAt[i] - failedAt[i];
        EXPECT_GE(gap, want[i] - 1) << i;
        EXPECT_LE(gap, want[i] + 1) << i;
    }
    EXPECT_EQ(adapter.retryNumberRewarded, 10);
    EXPECT_EQ(adapter.reloadTimeOfRewardVideo, 1280);

    al.bed.engine.SendApplicationFocus(true);
    // The load is reported inside the focus call, with no step in between.
    EXPECT_EQ(loadAt.size(), want.size() + 1);
    // A kind with retries left is not reloaded by the focus.
    EXPECT_EQ(al.Sdk().LoadCount(AppLovinAdKind::Interstitial), 1);
}

TEST(CustomAppLovinLoad, TheRetryAdditionIsAddedToEveryDelayAndASuccessResetsTheCount) {
    AppLovinBed al;
    al.Sdk().ScriptLoad(AppLovinAdKind::Interstitial, kNoFill);
    // Each scripted answer serves one load. With two failures queued, the third load gets the
    // default answer and fills.
    al.Sdk().ScriptLoad(AppLovinAdKind::Interstitial, kNoFill);
    NqToolKit::CustomAppLovin& adapter = al.Start({{"WaitAdditionRetryLoadAd", 3}});
    // 40 seconds for the first failure plus the 3 added; the second gives 80 + 3 = 83. The steps
    // of 44 and 84 seconds each run just past one delay, so each brings one reload.
    EXPECT_EQ(adapter.reloadTimeOfInterstitial, 43);
    al.bed.engine.StepSeconds(44, 0.5f);
    EXPECT_EQ(adapter.retryNumberInterstitial, 2);
    EXPECT_EQ(adapter.reloadTimeOfInterstitial, 83);
    al.bed.engine.StepSeconds(84, 0.5f);
    EXPECT_EQ(adapter.retryNumberInterstitial, 0);
    EXPECT_TRUE(adapter.IsInterstitialAvailable());
    EXPECT_EQ(al.Steps("Interstitial"),
              (std::vector<std::string>{"call_load", "request", "load_failed", "call_load", "request", "load_failed",
                                        "call_load", "request", "loaded"}));
}

TEST(CustomAppLovinLoad, ALoadAskedOfflineIsHeldWithoutReportAndMadeByTheFirstOnlineFrame) {
    AppLovinBed al;
    al.Sdk().ScriptLoad(AppLovinAdKind::Interstitial, kNoFill);
    NqToolKit::CustomAppLovin& adapter = al.Start();
    // The start-up failure leaves a count of 1, which gives the offline frames something to clear.
    ASSERT_EQ(adapter.retryNumberInterstitial, 1);
    al.SetOnline(false);
    // Offline frames clear the retry counts.
    EXPECT_EQ(adapter.retryNumberInterstitial, 0);
    const std::size_t before = al.steps.size();
    adapter.LoadInterstitial();
    EXPECT_TRUE(adapter.isLockReloadInter);
    // A held load adds no step, not even call_load; the flag is its one trace until the connection
    // is back.
    EXPECT_EQ(al.steps.size(), before);
    al.bed.engine.StepSeconds(5);
    EXPECT_EQ(al.Sdk().LoadCount(AppLovinAdKind::Interstitial), 1);

    al.SetOnline(true);
    EXPECT_FALSE(adapter.isLockReloadInter);
    // One load from the start and one for the held request. The flag is already cleared, so the
    // request is not made again in later frames.
    EXPECT_EQ(al.Sdk().LoadCount(AppLovinAdKind::Interstitial), 2);
    EXPECT_TRUE(adapter.IsInterstitialAvailable());
}

TEST(CustomAppLovinLoad, AKindWithoutAnIdIsNeverLoaded) {
    AppLovinBed al;
    nlohmann::json asset = AppLovinBed::Asset();
    // The override replaces the whole advertiserSettings array. The first row is therefore passed
    // along unchanged, and the lambda, called on the spot, returns a copy of the second with its
    // app-open id emptied.
    NqToolKit::CustomAppLovin& adapter =
        al.Start({{"advertiserSettings", {asset["advertiserSettings"][0],
                                          [&] {
                                              nlohmann::json row = asset["advertiserSettings"][1];
                                              row["platformSettings"][0]["idAppOpen"]["id"] = "";
                                              return row;
                                          }()}}});
    EXPECT_EQ(al.Sdk().LoadCount(AppLovinAdKind::AppOpen), 0);
    EXPECT_FALSE(adapter.IsAppOpenAvailable());
    // Even a direct request is dropped before call_load is reported, so the kind leaves no step at
    // all.
    adapter.LoadAppOpenAd();
    EXPECT_TRUE(al.Steps("AppOpen").empty());
}

}  // namespace
}  // namespace vestique_test
