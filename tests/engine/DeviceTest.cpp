/*
 * Exercises the settable device, screen and application values that the engine keeps as static
 * state: each test first expects the defaults, then sets values and reads them back.
 */
#include <gtest/gtest.h>

#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

class DeviceTest : public ::testing::Test {
protected:
};

TEST_F(DeviceTest, ReachabilityStartsOnTheLocalNetworkAndCanBeSet) {
    EXPECT_EQ(Device::InternetReachability(), NetworkReachability::ViaLocalArea);
    Device::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Device::InternetReachability(), NetworkReachability::NotReachable);
    Device::SetInternetReachability(NetworkReachability::ViaCarrier);
    EXPECT_EQ(Device::InternetReachability(), NetworkReachability::ViaCarrier);
    Device::Reset();
    EXPECT_EQ(Device::InternetReachability(), NetworkReachability::ViaLocalArea);
}

TEST_F(DeviceTest, SafeAreaFollowsTheScreenUntilSet) {
    EXPECT_EQ(Screen::Width(), 540);
    EXPECT_EQ(Screen::Height(), 960);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 540, 960}));
    Screen::SetSize(1600, 2560);
    // With no safe area set, it grows along with the screen.
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1600, 2560}));
    Screen::SetSafeArea({0, 80, 1600, 2400});
    Screen::SetSize(1080, 1920);
    // The area starts at y 80, so a screen 1920 high leaves 1920 - 80 = 1840 of the 2400 asked
    // for.
    EXPECT_EQ(Screen::SafeArea().height, 1840);  // kept inside the smaller screen
    // A size that is not positive is refused: the width stays 1080 and exactly one error is
    // logged.
    Screen::SetSize(0, -5);
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Log::Count(LogLevel::Error, "[Screen]"), 1);
}

TEST_F(DeviceTest, ApplicationIdentityHasDefaultsAndCanBeSet) {
    EXPECT_EQ(Application::Identifier(), "com.vestique.game");
    EXPECT_EQ(Application::Platform(), "Linux");
    EXPECT_FALSE(Application::Version().empty());
    Application::SetIdentifier("com.vestique.test");
    // An empty version counts as set and does not bring the default back.
    Application::SetVersion("");
    EXPECT_EQ(Application::Identifier(), "com.vestique.test");
    EXPECT_EQ(Application::Version(), "");
}

}  // namespace
}  // namespace engine
