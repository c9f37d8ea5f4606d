#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace NqToolKit {

// The id under which the running device registers as an ad test device.
class DeviceUtility {
public:
    // The upper-case MD5 of the device's Android id; empty off Android (no id to register).
    static std::string GetTestDeviceId();
    // The device's secure Android id; empty off Android.
    static std::string GetAndroidId();
    // One byte per UTF-16 unit: the unit when below 128, else 63 ("?").
    static std::vector<std::uint8_t> GetASCIIBytes(std::u16string_view text);
    // The same over the UTF-16 units of a UTF-8 text; a malformed byte counts as one unit of 128 or more.
    static std::vector<std::uint8_t> GetASCIIBytes(std::string_view utf8);
    // The digest as 32 lower-case hex digits.
    static std::string CalculateMD5Hash(const std::vector<std::uint8_t>& bytes);
    static std::string CalculateMD5Hash(std::string_view text);
};

}  // namespace NqToolKit
