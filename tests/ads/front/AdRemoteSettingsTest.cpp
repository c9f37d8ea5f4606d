/*
 * Checks how remote values and ad orders replace what the asset says when the front starts. A test
 * puts the asset in place, starts the toolkit so that the fetch runs, and only then starts the
 * front, which takes the values over at that point. Timings and banner texts count only after a
 * successful fetch, whereas an ad order counts whatever the fetch did. An order can also come
 * later, from SetAdOrder or an external file, and it replaces the lists the front asks its
 * networks from.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/ads/front/FrontBed.h"
#include "toolkit/analytics/NqFirebase.h"
#include "toolkit/common/NqCommonConfig.h"
#include "toolkit/remote_config/NqRemoteConfig.h"

namespace vestique_test {
namespace {

using NqToolKit::SupportedAdvertisers;

// Keeps the order of the list, so a comparison checks which network is asked first as well as
// which ones are in it.
std::vector<SupportedAdvertisers> Networks(const std::vector<Advertiser>& list) {
    std::vector<SupportedAdvertisers> names;
    for (const Advertiser& entry : list) names.push_back(entry.advertiser);
    return names;
}

// The asset's values: every interval 7 s, loading popup on for 1 s, a smart banner at the top.
nlohmann::json TunedAsset() {
    nlohmann::json asset = FrontBed::Asset();
    // None of the remote values in the tests is 7, so a field that still holds 7 must have come
    // from the asset.
    for (const char* key : {"IntervalAppOpenFromStart", "IntervalBetweenAppOpen", "IntervalInterstitialFromStart",
                            "IntervalBetweenInterstitial", "intervalBetweenCollapsibleBanner",
                            "intervalCollapsibleBannerFromStart"}) {
        asset[key] = 7;
    }
    asset["enableLoadingShow"] = true;
    asset["bannerType"] = "SmartBanner";
    asset["bannerPosition"] = "Top";
    asset["mrecPosition"] = "TopLeft";
    return asset;
}

// One complete start with the given server values. Tests that change something between the
// toolkit's start and the front's can't use it and spell out the steps.
struct Started {
    FrontBed bed;
    Advertisements* front = nullptr;
    explicit Started(const nlohmann::json& serverValues, const nlohmann::json& asset = TunedAsset()) {
        engine::PlayerPrefs::SetInt("UserConsent", 1);
        bed.UseAsset(asset);
        // The toolkit goes first because the front reads the fetched values while it starts.
        bed.StartToolkit(serverValues);
        front = &bed.StartFront();
    }
};

// A remote timing counts only when it is above 0. So 12 replaces the asset's 7, while 0 and -3
// both leave it, and a retry limit of 0 leaves the 10. A server can't switch an interval off by
// sending 0.
TEST(AdRemoteSettings, PositiveRemoteTimingsOverrideAndZeroKeepsTheAssetValue) {
    Started run(nlohmann::json{{"interval_appopen_from_start", 12},
                 {"interval_between_appopen", 0},
                 {"interval_interstitial_from_start", 20},
                 {"interval_between_interstitial", -3},
                 {"max_retry_load_ad", 0},
                 {"interval_collapsible_banner_from_start", 0},
                 {"interval_beetween_collasible_banner", 9},
                 {"enable_show_loading_ads", false},
                 {"time_show_loading_ads", 0}});
    // An ASSERT, because after a failed fetch the asset's values would stay and the checks for
    // kept values would pass for the wrong reason.
    ASSERT_TRUE(NqToolKit::NqFirebase::RemoteConfig()->IsFetchSuccess);
    const Advertisements& f = *run.front;
    EXPECT_FLOAT_EQ(f.intervalAppOpenFromStart, 12);
    EXPECT_FLOAT_EQ(f.intervalBetweenAppOpen, 7);
    EXPECT_FLOAT_EQ(f.intervalInterstitialFromStart, 20);
    EXPECT_FLOAT_EQ(f.intervalBetweenInterstitial, 7);
    EXPECT_EQ(f.maxRetryLoadAd, 10);
    EXPECT_FLOAT_EQ(f.intervalCollapsibleBannerFromStart, 7);
    // The key for this value is matched letter by letter, so its spelling in the map above has to
    // stay as it is.
    EXPECT_FLOAT_EQ(f.intervalBetweenCollapsibleBanner, 9);
    // The loading switch comes only with a remote time above 0.
    EXPECT_TRUE(f.enableLoadingShow);
    EXPECT_FLOAT_EQ(f.timeLoadingShow, 1);
}

// The counterpart of the case above: with 3 as the time, the false for the switch is taken over
// together with it.
TEST(AdRemoteSettings, LoadingSwitchComesWithAPositiveRemoteTime) {
    Started run(nlohmann::json{{"enable_show_loading_ads", false}, {"time_show_loading_ads", 3}});
    EXPECT_FALSE(run.front->enableLoadingShow);
    EXPECT_FLOAT_EQ(run.front->timeLoadingShow, 3);
}

// The first row gives valid names and replaces the asset's three values. The second sends None as
// the banner type, which keeps the asset's SmartBanner without an error. The third sends names
// that match nothing, keeps the asset's values and logs an error.
TEST(AdRemoteSettings, BannerTextsAndSwitches) {
    struct Case {
        const char* type;
        const char* position;
        const char* mrec;
        BannerType wantType;
        BannerPosition wantPosition;
        MrecPosition wantMrec;
        bool wantError;
    };
    for (const Case c : {Case{"Adaptive", "Bottom", "Centered", BannerType::Adaptive, BannerPosition::Bottom,
                              MrecPosition::Centered, false},
                         Case{"None", "Top", "TopLeft", BannerType::SmartBanner, BannerPosition::Top,
                              MrecPosition::TopLeft, false},
                         Case{"adaptive", "Middle", "Nowhere", BannerType::SmartBanner, BannerPosition::Top,
                              MrecPosition::TopLeft, true}}) {
        Started run(nlohmann::json{{"banner_type", c.type},
                     {"banner_position", c.position},
                     {"mrec_position", c.mrec},
                     {"hide_banner_when_show_interstitial", true},
                     {"hide_banner_when_show_rewarded", false},
                     {"use_collapsible_banner", true}});
        EXPECT_EQ(run.front->adsBannerType, c.wantType) << c.type;
        EXPECT_EQ(run.front->adsBannerPosition, c.wantPosition) << c.position;
        EXPECT_EQ(run.front->adsMrecPosition, c.wantMrec) << c.mrec;
        // Compares only whether there was an error, not how many: the third row has three bad
        // texts.
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "names no member") > 0, c.wantError);
        EXPECT_TRUE(run.front->hideBannerWhenShowInterstitial);
        EXPECT_FALSE(run.front->hideBannerWhenShowRewarded);
        EXPECT_TRUE(run.front->useAdmobCollapsibleBanner);
        // The networks started all the same.
        EXPECT_EQ(run.bed.Admob().Count("InitializeAds"), 1);
    }
}

TEST(AdRemoteSettings, WithoutASuccessfulFetchTheAssetHoldsEvenWhenValuesArriveLater) {
    FrontBed bed;
    engine::PlayerPrefs::SetInt("UserConsent", 1);
    bed.UseAsset(TunedAsset());
    // The outcome has to be set before the toolkit starts, because that is when the fetch runs.
    bed.driver.RemoteConfig().SetStandingFetch({0.1, platform::FetchScript::Outcome::Failure});
    bed.StartToolkit({{"interval_interstitial_from_start", 20}, {"banner_type", "Banner"}});
    NqToolKit::NqRemoteConfig* remote = NqToolKit::NqFirebase::RemoteConfig();
    // Done and successful are separate flags. Here the fetch has ended and failed, which is the
    // state under test.
    ASSERT_TRUE(remote->IsFetchDone);
    ASSERT_FALSE(remote->IsFetchSuccess);
    Advertisements& front = bed.StartFront();
    // Written straight into the config object after the front has started, as if a later fetch had
    // brought it. The 7 has to survive the next frames, since the front does not read the timings
    // again.
    remote->IntervalInterstitialFromStart = 40;
    bed.engine.StepFrames(3);
    EXPECT_FLOAT_EQ(front.intervalInterstitialFromStart, 7);
    EXPECT_EQ(front.adsBannerType, BannerType::SmartBanner);
}

// One row of the order table: the JSON the server sends and the two lists expected from it, first
// network first.
struct OrderCase {
    const char* name;
    nlohmann::json order;  // null: not valid JSON
    std::vector<SupportedAdvertisers> banner;
    std::vector<SupportedAdvertisers> interstitial;
};

TEST(AdRemoteOrder, RemoteAdOrderTable) {
    using enum SupportedAdvertisers;
    // The JSON library turns a flat list of strings into an array, but a list made up of pairs
    // that begin with a string into an object. This is why the rows below can write objects and
    // arrays with the same braces.
    const nlohmann::json all = {"Admob", "AppLovin"};
    // An empty list and a missing one both turn the ad type off, but only for that type. Text that
    // can't be read, or a network name that is not known, rejects the order as a whole.
    const std::vector<OrderCase> cases = {
        {"empty interstitial list turns interstitials off",
         {{"OrderBanner", all}, {"OrderInterstitial", nlohmann::json::array()}}, {Admob, AppLovin}, {}},
        {"AppLovin named first still follows AdMob",
         {{"OrderBanner", all}, {"OrderInterstitial", {"AppLovin", "Admob"}}}, {Admob, AppLovin}, {Admob, AppLovin}},
        // A network the list leaves out keeps the asset's order (here 5, behind AppLovin MAX's 2).
        {"missing banner list turns banners off", {{"OrderInterstitial", {"AppLovin"}}}, {}, {AppLovin, Admob}},
        {"unknown network keeps the asset order", {{"OrderBanner", {"Unity"}}}, {Admob, AppLovin}, {Admob, AppLovin}},
        {"not JSON keeps the asset order", nullptr, {Admob, AppLovin}, {Admob, AppLovin}},
    };
    for (const OrderCase& c : cases) {
        // The asset puts AppLovin MAX first everywhere.
        nlohmann::json asset = FrontBed::Asset();
        for (const char* row : {"bannerSettings", "interstitialSettings"}) {
            // The lower number is asked first. AdMob gets 5 and AppLovin MAX 3, the reverse of the
            // order in which the networks are set up, so a list that was not sorted would show.
            asset["mediationSettings"][0][row]["order"] = 5;
            asset["mediationSettings"][1][row]["order"] = 3;
        }
        // A null row can't be dumped into broken text, so it is swapped for a string that no JSON
        // parser accepts.
        const std::string text = c.order.is_null() ? "{not json" : c.order.dump();
        Started run(nlohmann::json{{"ads_order", text}}, asset);
        std::vector<SupportedAdvertisers> assetOrder = {AppLovin, Admob};
        // For rows that keep the asset's order, the expected lists come from assetOrder and the
        // row's own two lists are not read. The word "unknown" in a row's name selects this, so
        // renaming a row can change what it expects.
        const bool kept = c.order.is_null() || std::string(c.name).find("unknown") != std::string::npos;
        EXPECT_EQ(Networks(run.front->bannerAdvertisers), kept ? assetOrder : c.banner) << c.name;
        EXPECT_EQ(Networks(run.front->interstitialAdvertisers), kept ? assetOrder : c.interstitial) << c.name;
        // The warning has to appear in the rejected rows and be absent from the applied ones, so
        // an order can't be dropped silently.
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning, "The ad order was not applied") > 0, kept) << c.name;
    }
}

TEST(AdRemoteOrder, RemoteOrderCountsWhateverTheFetchOutcome) {
    FrontBed bed;
    engine::PlayerPrefs::SetInt("UserConsent", 1);
    bed.driver.RemoteConfig().SetStandingFetch({0.1, platform::FetchScript::Outcome::Failure});
    bed.StartToolkit();
    NqToolKit::NqRemoteConfig* remote = NqToolKit::NqFirebase::RemoteConfig();
    ASSERT_FALSE(remote->IsFetchSuccess);
    // Set between the two starts: after the toolkit has created the config object and before the
    // front reads it.
    remote->AdOrderJson = R"({"OrderBanner":["AppLovin"],"OrderReward":["Admob"]})";
    Advertisements& front = bed.StartFront();
    EXPECT_EQ(Networks(front.bannerAdvertisers), std::vector<SupportedAdvertisers>({SupportedAdvertisers::Admob,
                                                                                     SupportedAdvertisers::AppLovin}));
    EXPECT_EQ(Networks(front.rewardedAdvertisers), std::vector<SupportedAdvertisers>({SupportedAdvertisers::Admob,
                                                                                       SupportedAdvertisers::AppLovin}));
    // The order names no list for app-open or native ads, and a type left out is turned off.
    EXPECT_TRUE(front.appOpenAdvertisers.empty());
    EXPECT_TRUE(front.nativeAdvertisers.empty());
    // The orders went into the asset's own rows: AppLovin MAX gets 1 + 1.
    EXPECT_EQ(front.adSettings->GetAdvertiserSettings(SupportedAdvertisers::AppLovin)->bannerSettings->Order(), 2);

    // An order given later takes precedence over the remote one.
    front.SetAdOrder(R"({"OrderAppOpen":["AppLovin"]})");
    front.LoadRemoteConfigAdOrder();
    EXPECT_EQ(Networks(front.appOpenAdvertisers), std::vector<SupportedAdvertisers>({SupportedAdvertisers::AppLovin}));
    // The later order has only an app-open list, so the banners go empty. It replaces the remote
    // order and is not merged with it.
    EXPECT_TRUE(front.bannerAdvertisers.empty());
}

// An order file can come from an address that carries a login and a query. Both are needed for the
// request, but the log may only show scheme, host and path.
TEST(AdRemoteOrder, ExternalFileOrderAndItsAddressStaysOutOfTheLog) {
    FrontBed bed;
    engine::PlayerPrefs::SetInt("UserConsent", 1);
    nlohmann::json asset = FrontBed::Asset();
    // The address line checked below is wanted in the log, so debug logging is switched on in the
    // asset.
    asset["debugLog"] = true;
    asset["externalFileUrl"] = "https://user:pw@config.example/order.json?token=s3cr3t";
    bed.UseAsset(asset);
    Advertisements& front = bed.StartFront();
    // The answer is registered under the full address, so this also shows that the request itself
    // goes out unshortened.
    bed.web->RespondText("https://user:pw@config.example/order.json?token=s3cr3t", R"({"OrderBanner":["Admob"],"OrderReward":[]})");
    front.LoadFile();
    // The download ends some frames after LoadFile returns, so the lists can't be checked right
    // away.
    bed.engine.StepFrames(3);
    EXPECT_TRUE(front.rewardedAdvertisers.empty());
    // The file names only AdMob, yet both networks stay: one that the list leaves out keeps its
    // place from the asset. An empty list, as for rewarded above, is what clears a type.
    EXPECT_EQ(front.bannerAdvertisers.size(), 2u);
    EXPECT_TRUE(engine::Log::Contains("URL: https://config.example/order.json"));
    EXPECT_FALSE(engine::Log::Contains("s3cr3t"));
    EXPECT_FALSE(engine::Log::Contains("pw@"));
    EXPECT_TRUE(engine::Log::Contains("File Config Loaded"));

    // An array is valid JSON but not an order. It is refused as a whole, and the lists from the
    // first file stay as they were, with rewarded still empty.
    bed.web->RespondText("https://user:pw@config.example/order.json?token=s3cr3t", "[]");
    front.LoadFile();
    bed.engine.StepFrames(3);
    EXPECT_TRUE(engine::Log::Contains("File was not in correct format"));
    EXPECT_EQ(front.bannerAdvertisers.size(), 2u);
    EXPECT_TRUE(front.rewardedAdvertisers.empty());
}

// The probe works on a front that has not been started, and it answers through one of its two
// callbacks.
TEST(AdRemoteOrder, ConnectivityProbeAnswersEitherWay) {
    FrontBed bed;
    Advertisements& front = bed.Front();
    std::vector<std::string> answers;
    front.CheckInternetAvailability([&answers] { answers.push_back("up"); }, [&answers] { answers.push_back("down"); });
    // The first probe has to be answered before the failure is set up, or both would come back as
    // "down".
    bed.engine.StepFrames(2);
    bed.web->Fail(NqToolKit::NqCommonConfig::DEFAULT_PROBE_ADDRESS, "offline");
    front.CheckInternetAvailability([&answers] { answers.push_back("up"); }, [&answers] { answers.push_back("down"); });
    // With both callbacks null, the probe has to finish without calling anything.
    front.CheckInternetAvailability(nullptr, nullptr);
    bed.engine.StepFrames(2);
    EXPECT_EQ(answers, (std::vector<std::string>{"up", "down"}));
}

}  // namespace
}  // namespace vestique_test
