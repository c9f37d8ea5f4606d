#include "ads/settings/DeviceUtility.h"

#include <algorithm>
#include <cctype>

#include "ads/settings/Md5.h"
#include "platform/android/AndroidDevice.h"

namespace NqToolKit {

namespace {

constexpr std::uint8_t kReplacement = 63;

// Bytes of the UTF-8 sequence that starts with this lead byte, or 0 when it cannot start one.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::string DeviceUtility::GetTestDeviceId() {
    const std::string androidId = GetAndroidId();
    if (androidId.empty()) return {};
    std::string hash = CalculateMD5Hash(androidId);
    std::transform(hash.begin(), hash.end(), hash.begin(), [](unsigned char c) { return std::toupper(c); });
    return hash;
}

std::string DeviceUtility::GetAndroidId() {
    return platform::AndroidDevice::Current().SecureAndroidId().value_or("");
}

std::vector<std::uint8_t> DeviceUtility::GetASCIIBytes(std::u16string_view text) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size());
    for (const char16_t unit : text) bytes.push_back(unit < 128 ? static_cast<std::uint8_t>(unit) : kReplacement);
    return bytes;
}

std::vector<std::uint8_t> DeviceUtility::GetASCIIBytes(std::string_view utf8) {
    std::vector<std::uint8_t> bytes;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int length = SequenceLength(lead);
        for (int k = 1; k < length; ++k) {
            if (i + k >= utf8.size() || !IsContinuation(static_cast<unsigned char>(utf8[i + k]))) length = 0;
        }
        if (length == 1) {
            bytes.push_back(lead);
        } else {
            // A code point beyond the basic plane takes two UTF-16 units.
            bytes.push_back(kReplacement);
            if (length == 4) bytes.push_back(kReplacement);
        }
        i += length == 0 ? 1 : static_cast<std::size_t>(length);
    }
    return bytes;
}

std::string DeviceUtility::CalculateMD5Hash(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : Md5::Digest(bytes)) {
        text.push_back(kHex[byte >> 4]);
        text.push_back(kHex[byte & 0x0F]);
    }
    return text;
}

std::string DeviceUtility::CalculateMD5Hash(std::string_view text) { return CalculateMD5Hash(GetASCIIBytes(text)); }

}  // namespace NqToolKit
