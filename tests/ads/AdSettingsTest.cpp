/*
 * Checks AdSettings both as built in code and as AdSettings::Load reads it from the data root that
 * the test has just set through engine::Resources. Load gives an empty optional when there is no
 * usable asset, but a settings object with defaults in place of single wrong fields. Problems show
 * up as error lines in engine::Log, which the tests count by text. The counts are exact, so a
 * matching error logged earlier in the same test would break them. The last two cases read no file
 * and look at lookups and at what copies share.
 */
#include "ads/settings/AdSettings.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace NqToolKit {
namespace {

class AdSettingsTest : public ::testing::Test {
protected:
};

TEST_F(AdSettingsTest, NewAssetHasTheDocumentedDefaults) {
    const AdSettings settings;
    // These eight intervals share the default 5. The collapsible banner pair is checked separately
    // below, because its interval from the start is 0.
    for (const float interval : {settings.IntervalAppOpenFromStart, settings.IntervalBetweenAppOpen,
                                 settings.IntervalBetweenAppOpenInterstitial, settings.IntervalBetweenAppOpenRewarded,
                                 settings.IntervalInterstitialFromStart, settings.IntervalBetweenInterstitial,
                                 settings.IntervalBetweenInterstitialRewarded,
                                 settings.IntervalBetweenInterstitialAppOpen}) {
        EXPECT_FLOAT_EQ(interval, 5.0f);
    }
    EXPECT_EQ(settings.MaxRetryLoadAd, 10);
    EXPECT_TRUE(settings.enableLoadingShow);
    EXPECT_FLOAT_EQ(settings.timeLoadingShow, 1.0f);
    EXPECT_EQ(settings.bannerType, BannerType::Adaptive);
    EXPECT_EQ(settings.bannerPosition, BannerPosition::Bottom);
    EXPECT_FALSE(settings.useAdmobCollapsibleBanner);
    EXPECT_FLOAT_EQ(settings.intervalCollapsibleBannerFromStart, 0.0f);
    EXPECT_FLOAT_EQ(settings.intervalBetweenCollapsibleBanner, 5.0f);
    EXPECT_EQ(settings.loadAdsType, LoadAdsType::Automatic);
    EXPECT_EQ(settings.mrecPosition, MrecPosition::BottomCenter);
    EXPECT_TRUE(settings.adAmazon.use_inter_static);
}

TEST_F(AdSettingsTest, ShippedAssetConfiguresBothNetworks) {
    // The macro has to expand to a string literal: it is joined with the literal after it into one
    // path at compile time.
    engine::Resources::SetDataRoot(VESTIQUE_SOURCE_DIR "/data");
    const std::optional<AdSettings> settings = AdSettings::Load();
    ASSERT_TRUE(settings);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, ""), 0);

    const auto admob = settings->GetAdvertiserSettings(SupportedAdvertisers::Admob);
    const auto appLovin = settings->GetAdvertiserSettings(SupportedAdvertisers::AppLovin);
    // Stops the test here if either row is absent, since the lines below dereference both.
    ASSERT_TRUE(admob && appLovin);
    EXPECT_EQ(admob->advertiserName, "Admob");
    EXPECT_EQ(appLovin->advertiserName, "AppLovin");
    for (const auto adType : {SupportedAdTypes::Banner, SupportedAdTypes::Interstitial, SupportedAdTypes::Rewarded,
                              SupportedAdTypes::AppOpen, SupportedAdTypes::Native, SupportedAdTypes::MREC}) {
        ASSERT_TRUE(admob->SettingsFor(adType)) << NameOf(adType);
        EXPECT_EQ(admob->SettingsFor(adType)->adType, adType);
    }
    // A strict comparison: equal orders would fail too, so Admob's interstitial must hold the
    // smaller number.
    EXPECT_LT(admob->interstitialSettings->Order(), appLovin->interstitialSettings->Order());

    const auto& rows = settings->GetPlaftormSettings(SupportedAdvertisers::Admob);
    // The size is asserted before rows[0] is read, because indexing an empty vector is undefined.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].platform, SupportedPlatforms::Android);
    EXPECT_FALSE(rows[0].idBanner.id.empty());
    EXPECT_FALSE(rows[0].idBanner.notRequired);
}

TEST_F(AdSettingsTest, WrongFieldsAreLoggedAndKeepTheirDefaults) {
    engine::Resources::SetDataRoot(VESTIQUE_SOURCE_DIR "/tests/fixtures/settings");
    const std::optional<AdSettings> settings = AdSettings::Load();
    ASSERT_TRUE(settings);
    EXPECT_FALSE(settings->debugMode);
    // 10, Adaptive and BottomCenter are the values a new AdSettings starts with, so a rejected
    // field has left its member untouched.
    EXPECT_EQ(settings->MaxRetryLoadAd, 10);
    EXPECT_EQ(settings->bannerType, BannerType::Adaptive);
    EXPECT_EQ(settings->mrecPosition, MrecPosition::BottomCenter);
    // Good values beside the bad ones are kept, numbers stand for members too.
    EXPECT_FLOAT_EQ(settings->IntervalBetweenInterstitial, 45.0f);
    EXPECT_EQ(settings->bannerPosition, BannerPosition::Top);
    // The bad row is skipped; the good row keeps its network and reads its bad order as off.
    ASSERT_EQ(settings->mediationSettings.size(), 1u);
    EXPECT_EQ(settings->mediationSettings[0]->advertiser, SupportedAdvertisers::AppLovin);
    EXPECT_EQ(settings->mediationSettings[0]->bannerSettings->Order(), 0);
    // A wrong value for the whole list leaves the list empty; it does not make the load fail.
    EXPECT_TRUE(settings->advertiserSettings.empty());

    // One error per wrong field, found by the field's name. A list row is named by its index in
    // the asset, so the skipped second row is mediationSettings[1].
    for (const char* field : {"debugMode", "MaxRetryLoadAd", "bannerType", "mrecPosition", "order",
                              "mediationSettings[1]", "advertiserSettings"}) {
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, field), 1) << field;
    }
}

// Covers two ways to have no asset: a file whose content does not parse, and a root without the
// settings file. Each is logged once under the asset's name.
TEST_F(AdSettingsTest, AssetThatIsNotJsonIsNoAsset) {
    engine::Resources::SetDataRoot(VESTIQUE_SOURCE_DIR "/tests/fixtures/settings");
    EXPECT_FALSE(engine::Resources::Load("Broken").has_value());
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "Broken"), 1);

    engine::Resources::SetDataRoot(VESTIQUE_SOURCE_DIR "/tests/fixtures/none");
    EXPECT_FALSE(AdSettings::Load().has_value());
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "AdSettingsData"), 1);
}

TEST_F(AdSettingsTest, LookupsByNetwork) {
    AdSettings settings;
    settings.mediationSettings.push_back(std::make_shared<MediationSettings>(SupportedAdvertisers::Admob));
    EXPECT_EQ(settings.GetAdvertiserSettings(SupportedAdvertisers::AppLovin), nullptr);
    // Compares pointers, so the lookup must hand out the row held in the list and not an equal
    // copy.
    EXPECT_EQ(settings.GetAdvertiserSettings(SupportedAdvertisers::Admob), settings.mediationSettings[0]);
    // A network without an SDK row gives an empty list and an error, not a crash.
    EXPECT_TRUE(settings.GetPlaftormSettings(SupportedAdvertisers::AppLovin).empty());
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "no SDK row for AppLovin"), 1);
}

// Copying a MediationSettings copies its shared pointers, so both objects see one set of type
// rows. Copying an AdTypeSettings copies the values.
TEST_F(AdSettingsTest, CopiedMediationRowSharesItsTypeRows) {
    const auto row = [](SupportedAdTypes type) { return std::make_shared<AdTypeSettings>(type); };
    MediationSettings original(SupportedAdvertisers::AppLovin, row(SupportedAdTypes::Banner),
                               row(SupportedAdTypes::Interstitial), row(SupportedAdTypes::Rewarded),
                               row(SupportedAdTypes::AppOpen), row(SupportedAdTypes::Native),
                               row(SupportedAdTypes::MREC));
    MediationSettings copy(original);
    // Written through the copy and read through the original: 3 arrives there because both point
    // to the same row.
    copy.rewardedSettings->SetOrder(3);
    EXPECT_EQ(original.rewardedSettings->Order(), 3);
    EXPECT_EQ(copy.advertiserName, "AppLovin");

    // Taken while the order is 3, this copy keeps 3 after the shared row moves on to 4.
    const AdTypeSettings typeCopy(*original.rewardedSettings);
    original.rewardedSettings->SetOrder(4);
    EXPECT_EQ(typeCopy.Order(), 3);
    // The constructor that gets only a network leaves the type rows null, so they need a check
    // before use.
    EXPECT_EQ(MediationSettings(SupportedAdvertisers::Admob).bannerSettings, nullptr);
}

}  // namespace
}  // namespace NqToolKit
