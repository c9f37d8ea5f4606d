#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <locale>

#include "engine/log/Log.h"
#include "platform/firebase/RemoteConfigInfo.h"
#include "tests/toolkit/support/ToolkitStart.h"
#include "toolkit/analytics/NqFirebase.h"
#include "toolkit/common/NqCommonConfig.h"
#include "toolkit/remote_config/NqRemoteConfig.h"
#include "toolkit/remote_config/RemoteText.h"

namespace NqToolKit {
namespace {

using vestique_test::ToolkitStart;
using Defaults = std::vector<std::pair<std::string, std::string>>;

Defaults Texts(const platform::RemoteDefaults& defaults) {
    Defaults texts;
    for (const auto& [key, value] : defaults) texts.emplace_back(key, platform::RemoteDefaultText(value));
    return texts;
}

// The defaults registered from the shipped settings, in order.
const Defaults kShippedDefaults = {
    {"ad_video_battle_level", "3"},
    {"level_start_show_inter_type1", "2"},
    {"interval_appopen_from_start", "5"},
    {"interval_between_appopen", "30"},
    {"interval_between_appopen_interstitial", "15"},
    {"interval_between_appopen_rewarded", "15"},
    {"interval_interstitial_from_start", "30"},
    {"interval_between_interstitial", "30"},
    {"interval_between_interstitial_appopen", "15"},
    {"interval_between_interstitial_rewarded", "15"},
    {"max_retry_load_ad", "10"},
    {"wait_addition_retry_load_ad", "0"},
    {"enable_show_loading_ads", "true"},
    {"time_show_loading_ads", "1"},
    {"banner_type", "Adaptive"},
    {"banner_position", "Bottom"},
    {"use_collapsible_banner", "true"},
    {"interval_collapsible_banner_from_start", "30"},
    {"hide_banner_when_show_appopen", "true"},
    {"hide_banner_when_show_interstitial", "true"},
    {"hide_banner_when_show_rewarded", "true"},
    {"interval_beetween_collasible_banner", "30"},
    {"mrec_position", "BottomCenter"},
    {"admob_key", ""},
    {"applovin_key", ""},
    {"ads_order", ""},
    {"rate_order", ""},
    {"notification_permissions_android", "true"},
    {"enable_network_reachable", "true"},
    {"enable_internet_connection", "true"},
    {"interval_check_internet_connection", "30"},
};

class NqRemoteConfigTest : public ::testing::Test {
protected:
    NqRemoteConfig& Remote() { return *NqFirebase::RemoteConfig(); }
    ToolkitStart start;
};

TEST_F(NqRemoteConfigTest, EveryKeyIsRegisteredInOrderWithItsDefaultInPlainText) {
    start.Start();
    start.RunUntilFetchDone();
    EXPECT_EQ(Texts(start.remote->lastDefaults), kShippedDefaults);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Info, "Import default data"), 1);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Info, "Set Real Time remote"), 1);
}

TEST_F(NqRemoteConfigTest, WithoutTheAdSettingsTheNoAssetDefaultsAreRegisteredAndStartUpCompletes) {
    start.UseData(nlohmann::json::object(), false);
    start.Start();
    start.RunUntilFetchDone();
    EXPECT_TRUE(engine::Log::Contains("===> Nq Ads Plugin is not properly configured."));
    const Defaults texts = Texts(start.remote->lastDefaults);
    ASSERT_EQ(texts.size(), kShippedDefaults.size());
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i].first, kShippedDefaults[i].first);
    const Defaults expected = {{"interval_appopen_from_start", "0"}, {"max_retry_load_ad", "0"},
                               {"enable_show_loading_ads", "false"}, {"banner_type", "Adaptive"},
                               {"banner_position", "Bottom"},       {"use_collapsible_banner", "false"},
                               {"mrec_position", "BottomCenter"}};
    for (const auto& entry : expected) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), entry), texts.end()) << entry.first;
    }
    EXPECT_TRUE(Remote().IsFetchDone);
}

TEST_F(NqRemoteConfigTest, FloatDefaultsAreWrittenInTheShortestTextWhateverTheLocale) {
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Comma));
    EXPECT_EQ(platform::RemoteDefaultText(RemoteText::FloatAsDouble(0.1f)), "0.1");
    EXPECT_EQ(platform::RemoteDefaultText(RemoteText::FloatAsDouble(5.0f)), "5");
    EXPECT_EQ(RemoteText::ParseDouble("1.5"), 1.5);
    EXPECT_FALSE(RemoteText::ParseDouble("1,5"));
    std::locale::global(previous);
}

TEST_F(NqRemoteConfigTest, ABadValueStopsTheReadAndTheLaterKeysKeepTheirValues) {
    start.remote->simulated.SetServerValues({{"interval_interstitial_from_start", "20"},
                                             {"interval_between_interstitial", "45.5"},
                                             {"max_retry_load_ad", "7"},
                                             {"banner_type", "Banner"},
                                             {"enable_network_reachable", "false"}});
    start.Start();
    start.RunUntilFetchDone();
    NqRemoteConfig& remote = Remote();
    EXPECT_TRUE(remote.IsFetchSuccess);
    EXPECT_FLOAT_EQ(remote.IntervalInterstitialFromStart, 20);
    EXPECT_FLOAT_EQ(remote.IntervalBetweenInterstitial, 0);
    EXPECT_EQ(remote.MaxRetryLoadAd, 0);
    EXPECT_EQ(remote.BannerType, "Adaptive");
    EXPECT_TRUE(NqCommonConfig::EnableNetworkReachable);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "interval_between_interstitial"), 1);
}

TEST_F(NqRemoteConfigTest, AdKeysAreParsedOnlyWhenGivenAndABadOneIsAnError) {
    start.remote->simulated.SetServerValues({{"admob_key", R"({"interstitial_id":"ca-inter"})"},
                                             {"applovin_key", ""},
                                             {"ads_order", R"({"banner":["Admob"]})"}});
    start.Start();
    start.RunUntilFetchDone();
    ASSERT_TRUE(Remote().AdmobKey);
    EXPECT_EQ(Remote().AdmobKey->interstitial_id, "ca-inter");
    EXPECT_FALSE(Remote().AdmobKey->banner_id);
    EXPECT_FALSE(Remote().ApplovinKey);
    EXPECT_EQ(Remote().AdOrderJson, R"({"banner":["Admob"]})");

    ToolkitStart bad;
    bad.remote->simulated.SetServerValues({{"admob_key", "{not json"}, {"ads_order", "[]"}});
    bad.Start();
    bad.RunUntilFetchDone();
    NqRemoteConfig& remote = *NqFirebase::RemoteConfig();
    EXPECT_FALSE(remote.AdmobKey);
    EXPECT_FALSE(remote.AdOrderJson);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "admob_key"), 1);
}

// The tagged debug lines between the two read headers, as (tag, text).
Defaults ReadLines() {
    Defaults lines;
    bool reading = false;
    for (const auto& entry : engine::Log::Captured()) {
        const std::string& text = entry.text;
        if (text.find("== Init Mobile Ads Remote Config ==") != std::string::npos) reading = true;
        if (text.find("== Init Custom Remote Config ==") != std::string::npos) reading = false;
        const std::string open = "[<color=yellow>", middle = "</color>] <color=white>", close = "</color>";
        const std::size_t split = text.find(middle);
        if (!reading || text.rfind(open, 0) != 0 || split == std::string::npos) continue;
        lines.emplace_back(text.substr(open.size(), split - open.size()),
                           text.substr(split + middle.size(), text.size() - split - middle.size() - close.size()));
    }
    return lines;
}

TEST_F(NqRemoteConfigTest, AfterASuccessfulFetchEachKeyIsLoggedInReadOrderWithTheValueItWasReadAs) {
    start.remote->simulated.SetServerValues({{"admob_key", R"({"banner_id":"b"})"},
                                             {"use_collapsible_banner", "1"},
                                             {"hide_banner_when_show_rewarded", "off"},
                                             {"interval_between_interstitial", "045"},
                                             {"banner_type", "Banner"}});
    start.Start();
    start.RunUntilFetchDone();
    ASSERT_TRUE(Remote().IsFetchSuccess);
    const std::vector<std::string> readOrder = {
        "admob_key", "applovin_key", "ads_order", "rate_order", "notification_permissions_android",
        "interval_appopen_from_start", "interval_between_appopen", "interval_between_appopen_interstitial",
        "interval_between_appopen_rewarded", "interval_interstitial_from_start", "interval_between_interstitial",
        "interval_between_interstitial_appopen", "interval_between_interstitial_rewarded", "max_retry_load_ad",
        "wait_addition_retry_load_ad", "enable_show_loading_ads", "time_show_loading_ads", "banner_type",
        "banner_position", "use_collapsible_banner", "interval_collapsible_banner_from_start",
        "hide_banner_when_show_appopen", "hide_banner_when_show_interstitial", "hide_banner_when_show_rewarded",
        "interval_beetween_collasible_banner", "mrec_position"};
    const Defaults lines = ReadLines();
    std::vector<std::string> tags;
    for (const auto& line : lines) tags.push_back(line.first);
    EXPECT_EQ(tags, readOrder) << "the connection keys are read last and not logged";
    const Defaults expected = {{"admob_key", R"({"banner_id":"b"})"},
                               {"applovin_key", ""},
                               {"notification_permissions_android", "True"},
                               {"interval_between_interstitial", "45"},
                               {"max_retry_load_ad", "10"},
                               {"enable_show_loading_ads", "True"},
                               {"banner_type", "Banner"},
                               {"use_collapsible_banner", "True"},
                               {"hide_banner_when_show_rewarded", "False"},
                               {"mrec_position", "BottomCenter"}};
    for (const auto& entry : expected) {
        EXPECT_TRUE(std::find(lines.begin(), lines.end(), entry) != lines.end()) << entry.first << " " << entry.second;
    }
}

TEST_F(NqRemoteConfigTest, OfflineAFloatDefaultWithAFractionStopsTheReadAtItsKey) {
    start.UseData(nlohmann::json::object());
    nlohmann::json ads;
    {
        std::ifstream in(*start.data / "AdSettingsData.json");
        ads = nlohmann::json::parse(in);
    }
    ads["WaitAdditionRetryLoadAd"] = 0.5;
    std::ofstream(*start.data / "AdSettingsData.json") << ads.dump(2);
    start.web->Fail(start.ProbeAddress(), "Cannot resolve destination host");
    start.Start();
    start.RunUntilFetchDone();
    NqRemoteConfig& remote = Remote();
    ASSERT_TRUE(remote.IsFetchDone);
    EXPECT_FALSE(remote.IsFetchSuccess);
    EXPECT_EQ(remote.MaxRetryLoadAd, 10) << "read before the bad key";
    EXPECT_FLOAT_EQ(remote.WaitAdditionRetryLoadAd, 0);
    EXPECT_FALSE(remote.EnableShowLoadingAds) << "read after it: keeps its value at creation";
    EXPECT_FLOAT_EQ(remote.IntervalCollapsibleBannerFromStart, 60);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "wait_addition_retry_load_ad"), 1);
}

class CustomKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject& object = start.engine.CreateObject("remote");
        remote = &object.AddComponent<NqRemoteConfig>();
        remote->EnableDebug = true;
    }
    void With(std::vector<CustomRemoteConfig> rows) {
        FirebaseSettings settings;
        settings.CustomRemoteConfigs = std::move(rows);
        remote->Initialize(settings);
    }
    ToolkitStart start;
    NqRemoteConfig* remote = nullptr;
};

TEST_F(CustomKeysTest, GettersReadTheirTypeAndABadValueIsLoggedAndReadsAsAbsent) {
    With({{"int", " -42 "}, {"big", "9000000000"}, {"frac", "1.5"}, {"word", "abc"}, {"flag", "TRUE"},
          {"yes", "yes"}, {"empty", ""}});
    EXPECT_EQ(remote->GetIntCustomConfig("int"), -42);
    EXPECT_EQ(remote->GetLongCustomConfig("big"), 9000000000LL);
    EXPECT_DOUBLE_EQ(remote->GetDoubleCustomConfig("frac"), 1.5);
    EXPECT_FLOAT_EQ(remote->GetFloatCustomConfig("frac"), 1.5f);
    EXPECT_TRUE(remote->GetBoolCustomConfig("flag"));
    EXPECT_EQ(remote->GetStringCustomConfig("word"), "abc");
    engine::Log::ClearCaptured();
    EXPECT_EQ(remote->GetIntCustomConfig("big"), 0);
    EXPECT_EQ(remote->GetIntCustomConfig("frac"), 0);
    EXPECT_DOUBLE_EQ(remote->GetDoubleCustomConfig("word"), 0);
    EXPECT_FALSE(remote->GetBoolCustomConfig("yes"));
    EXPECT_EQ(remote->GetLongCustomConfig("empty"), 0);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "[Remote Config] Custom key"), 5);
    EXPECT_EQ(remote->GetIntCustomConfig("absent"), 0);
    EXPECT_FALSE(remote->GetStringCustomConfig("absent"));
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, ""), 5);
}

TEST_F(CustomKeysTest, RuntimeRowsComeFirstAndTheFirstRowOfAKeyWins) {
    EXPECT_FALSE(remote->SetRuntimeCustomConfig("", "1"));
    EXPECT_TRUE(engine::Log::Contains("[ERROR] Set Runtime Remote Config Key is Null Or Empty"));
    EXPECT_TRUE(remote->SetRuntimeCustomConfig("runtime_config", "r"));
    EXPECT_FALSE(remote->SetRuntimeCustomConfig("runtime_config", "again"));
    EXPECT_TRUE(engine::Log::Contains("ERROR: Set Runtime Remote Config Duplicate Key runtime_config"));
    With({{"runtime_config", "editor"}, {"level", "1"}, {"level", "2"}});
    EXPECT_EQ(remote->GetStringCustomConfig("runtime_config"), "r");
    EXPECT_EQ(remote->GetIntCustomConfig("level"), 1);
    EXPECT_TRUE(engine::Log::Contains("ERROR: Editor Remote Config Duplicate Key level"));
    ASSERT_EQ(remote->customRemoteConfigs.size(), 2u);
    EXPECT_EQ(remote->customRemoteConfigs[0].key, "runtime_config");
}

}  // namespace
}  // namespace NqToolKit
