/*
 * Checks DeviceUtility's MD5 digests, its conversion of text to ASCII bytes and the test device id
 * built from them. Every test installs its own SimulatedAndroidDevice first, so an id set in one
 * test does not reach the next.
 */
#include "ads/settings/DeviceUtility.h"

#include <gtest/gtest.h>

#include "platform/android/AndroidDevice.h"

namespace NqToolKit {
namespace {

class DeviceUtilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto device = std::make_unique<platform::SimulatedAndroidDevice>();
        // The raw pointer is taken before the move, which leaves the local unique_ptr empty.
        device_ = device.get();
        platform::AndroidDevice::Use(std::move(device));
    }

    platform::SimulatedAndroidDevice* device_ = nullptr;
};

TEST_F(DeviceUtilityTest, Md5MatchesKnownDigests) {
    EXPECT_EQ(DeviceUtility::CalculateMD5Hash(std::string_view("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(DeviceUtility::CalculateMD5Hash(std::string_view("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(DeviceUtility::CalculateMD5Hash(std::string_view("The quick brown fox jumps over the lazy dog")),
              "9e107d9d372bb6826bd81d3542a419d6");
    // Longer than one block, and exactly at the padding edge.
    EXPECT_EQ(DeviceUtility::CalculateMD5Hash(std::string_view(
                  "12345678901234567890123456789012345678901234567890123456789012345678901234567890")),
              "57edf4a22be3c955ac49da2e2107b67a");
    // 56 bytes no longer fit one 64-byte block: with the 0x80 byte and the 8-byte length that
    // makes 65. Both overloads must agree there.
    EXPECT_EQ(DeviceUtility::CalculateMD5Hash(std::string(56, 'a')), DeviceUtility::CalculateMD5Hash(std::vector<std::uint8_t>(56, 'a')));
}

TEST_F(DeviceUtilityTest, TestDeviceIdIsUpperCaseMd5OfTheAndroidId) {
    EXPECT_EQ(DeviceUtility::GetTestDeviceId(), "");
    device_->SetAndroid(34, "abc");
    EXPECT_EQ(DeviceUtility::GetAndroidId(), "abc");
    // The same digest as for "abc" above, in upper case.
    EXPECT_EQ(DeviceUtility::GetTestDeviceId(), "90DAD17FCFF9DC007EECF3757E79146E");
}

TEST_F(DeviceUtilityTest, UnitsOf128OrMoreCountAsQuestionMarks) {
    const std::vector<std::uint8_t> expected = {'a', 63, 'b'};
    EXPECT_EQ(DeviceUtility::GetASCIIBytes(std::u16string_view(u"a\u00e9b")), expected);
    // The literal is split because a "b" right after \xa9 would be read as another hex digit.
    EXPECT_EQ(DeviceUtility::GetASCIIBytes(std::string_view("a\xc3\xa9" "b")), expected);
    // Beyond the basic plane: two UTF-16 units; a stray byte: one.
    EXPECT_EQ(DeviceUtility::GetASCIIBytes(std::string_view("\xf0\x9f\x98\x80")), (std::vector<std::uint8_t>{63, 63}));
    EXPECT_EQ(DeviceUtility::GetASCIIBytes(std::string_view("\xff" "a")), (std::vector<std::uint8_t>{63, 'a'}));
    // The two bytes of this character become a single 63, so different texts can share one digest.
    EXPECT_EQ(DeviceUtility::CalculateMD5Hash(std::string_view("\xc3\xa9")), DeviceUtility::CalculateMD5Hash(std::string_view("?")));
}

}  // namespace
}  // namespace NqToolKit
