/*
 * Checks the settings loaders against the project's own data folder and against malformed JSON.
 * The first test expects the real assets to load without logged errors; the second expects
 * defaults, with an error logged for the bad input.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "toolkit/analytics/FirebaseSettings.h"
#include "toolkit/common/CommonSettings.h"

namespace NqToolKit {
namespace {

class SettingsAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The compile-time source path makes the assets resolve whatever directory the test runs
        // from.
        engine::Resources::SetDataRoot(VESTIQUE_SOURCE_DIR "/data");
    }
};

TEST_F(SettingsAssetsTest, ShippedAssetsLoadCleanly) {
    const auto common = CommonSettings::Load();
    const auto firebase = FirebaseSettings::Load();
    // A fatal assertion, because the lines below dereference both results.
    ASSERT_TRUE(common && firebase);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, ""), 0);
    EXPECT_FALSE(common->PolicyLink.empty());
    EXPECT_EQ(common->IntervalCheckConnection, 30);
    EXPECT_TRUE(firebase->enableFirebase);
    ASSERT_FALSE(firebase->CustomRemoteConfigs.empty());
    EXPECT_EQ(firebase->CustomRemoteConfigs[0].key, "ad_video_battle_level");
    ASSERT_FALSE(firebase->CustomAdjustEvents.empty());
    EXPECT_FALSE(firebase->CustomAdjustEvents[0].androidToken.empty());
}

TEST_F(SettingsAssetsTest, NewAssetsAndBadFieldsGiveDefaults) {
    // The field expects a number, so the text "often" is rejected in favour of 30 with one error
    // naming the field; the fields left out take their own defaults.
    const CommonSettings common = CommonSettings::FromJson(nlohmann::json{{"IntervalCheckConnection", "often"}});
    EXPECT_EQ(common.IntervalCheckConnection, 30);
    EXPECT_TRUE(common.EnableCheckNetworkReachability);
    EXPECT_TRUE(common.EnableCheckInternetConnection);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "CommonSettingsData.IntervalCheckConnection"), 1);

    // An array in place of the object yields a fully default settings value and a single error.
    const FirebaseSettings firebase = FirebaseSettings::FromJson(nlohmann::json::array());
    EXPECT_FALSE(firebase.enableFirebase);
    EXPECT_EQ(firebase.campaignDayValid, "1,2,3,4,5,6,7");
    EXPECT_EQ(firebase.campaignSessionValid, "1,2,3,4,5");
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "FirebaseSettingsData is not an object"), 1);
}

}  // namespace
}  // namespace NqToolKit
