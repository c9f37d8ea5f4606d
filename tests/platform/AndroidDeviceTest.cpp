/*
 * Sets up the Android device through the driver and reads it back through
 * AndroidDevice::Current(). Permission answers arrive only while the engine steps, so a test has
 * to advance frames before it looks at what the callbacks recorded. Until SetAndroid is called the
 * device reports no values, and a permission request is neither recorded nor answered.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "platform/android/AndroidDevice.h"
#include "platform/testing/PlatformDriver.h"

namespace platform {
namespace {

class AndroidDeviceTest : public ::testing::Test {
protected:
    // Each callback writes its own prefix, so comparing the whole list shows which callback ran
    // and that it ran once. The callbacks hold the fixture's this pointer.
    PermissionCallbacks Record() {
        return {[this](const std::string& name) { answers_.push_back("granted " + name); },
                [this](const std::string& name) { answers_.push_back("denied " + name); },
                [this](const std::string& name) { answers_.push_back("never " + name); }};
    }

    engine::Engine engine_;
    PlatformDriver driver_;
    std::vector<std::string> answers_;
};

TEST_F(AndroidDeviceTest, OffAndroidEverythingIsAbsent) {
    IAndroidDevice& device = AndroidDevice::Current();
    EXPECT_FALSE(device.IsAndroid());
    EXPECT_EQ(device.SdkInt(), std::nullopt);
    EXPECT_EQ(device.SecureAndroidId(), std::nullopt);
    driver_.Android().SetPermissionAnswer(PermissionAnswer::Granted);
    device.RequestPermission("android.permission.POST_NOTIFICATIONS", Record());
    engine_.StepFrames(5);
    EXPECT_TRUE(answers_.empty());
    EXPECT_TRUE(driver_.Android().Requests().empty());
}

TEST_F(AndroidDeviceTest, PermissionAnswersArriveOnALaterFrame) {
    driver_.Android().SetAndroid(33, "abc");
    IAndroidDevice& device = AndroidDevice::Current();
    EXPECT_EQ(device.SdkInt(), 33);
    EXPECT_EQ(device.SecureAndroidId(), "abc");

    const std::string permission = "android.permission.POST_NOTIFICATIONS";
    const struct {
        PermissionAnswer answer;
        std::vector<std::string> expected;
    } cases[] = {{PermissionAnswer::Granted, {"granted " + permission}},
                 {PermissionAnswer::Denied, {"denied " + permission}},
                 {PermissionAnswer::DeniedAndDontAskAgain, {"never " + permission}},
                 {PermissionAnswer::NoAnswer, {}}};
    for (const auto& c : cases) {
        answers_.clear();
        // The delay of 2 frames leaves the first step silent; the five further steps then go past
        // frame 2.
        driver_.Android().SetPermissionAnswer(c.answer, 2);
        device.RequestPermission(permission, Record());
        engine_.Step();
        EXPECT_TRUE(answers_.empty());
        engine_.StepFrames(5);
        EXPECT_EQ(answers_, c.expected);
    }
    // Counts the unanswered request too.
    EXPECT_EQ(driver_.Android().Requests().size(), 4u);
}

}  // namespace
}  // namespace platform
