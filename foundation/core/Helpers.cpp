/*
 * Collects stateless helpers for the game: reading numbers and equipment slots out of names,
 * mapping slots to topics and back, zone tests, short number and time texts, and random picks.
 * Slot look-ups go through the prefix table, and both short number forms share SplitSI, which
 * scales the value and reports the power of 1000 it took out. Input that can't be handled is
 * mostly logged as an error and answered with a fallback value.
 */
#include "foundation/core/Helpers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/log/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonTweens.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/NumberText.h"

namespace {

// Entry n - 1 is the suffix for 1000 to the power n, so the order matters and the length sets the
// largest power ToSI can name.
constexpr std::array<char, 8> kSISuffixes{'k', 'M', 'B', 'T', 'P', 'E', 'Z', 'Y'};

struct PrefixType {
    const char* prefix;
    EquipmentType type;
};

// Each prefix must be three characters, a capital and two lower-case letters: GetEquipmentType
// compares exactly three, and SamePrefix lowers only the first.
constexpr std::array<PrefixType, 12> kPrefixes{{
    {"Top", EquipmentType::Top}, {"Pan", EquipmentType::Pant}, {"Bag", EquipmentType::Bag},
    {"Hat", EquipmentType::Hat}, {"Hai", EquipmentType::Hair}, {"Gla", EquipmentType::Glass},
    {"Sho", EquipmentType::Shoes}, {"Soc", EquipmentType::Socks}, {"Dre", EquipmentType::Dress},
    {"Nec", EquipmentType::Necklace}, {"Ski", EquipmentType::Skirt}, {"Und", EquipmentType::UnderWare},
}};

// The capitalised prefix and its all-lower-case form name the slot; no other spelling does.
bool SamePrefix(const std::string& three, const char* prefix) {
    std::string lower = prefix;
    lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
    return three == prefix || three == lower;
}

// Pads the digits apart from the sign, so 5 gives "05" and -5 gives "-05"; longer numbers keep all
// their digits.
std::string Pad2(int value) {
    const std::string digits = std::to_string(std::abs(value));
    const std::string padded = digits.size() < 2 ? "0" + digits : digits;
    return value < 0 ? "-" + padded : padded;
}

}  // namespace

// Both ends count as inside; a negative range matches nothing.
bool Helpers::IsInRange(float value, float target, float range) {
    return target - range <= value && value <= target + range;
}

// Reads the first run of digits and ignores the rest, a minus sign included: "item_012_7" gives
// 12.
int Helpers::GetIntFromString(const std::string& input) {
    const auto first = input.find_first_of("0123456789");
    if (first != std::string::npos) {
        auto last = input.find_first_not_of("0123456789", first);
        if (last == std::string::npos) last = input.size();
        int value = 0;
        const auto* begin = input.data() + first;
        const auto* end = input.data() + last;
        const auto result = std::from_chars(begin, end, value);
        // A run too large for an int fails here and falls through to the error and 0.
        if (result.ec == std::errc{} && result.ptr == end) return value;
    }
    // These two names are expected to carry no number, so they give 0 without an error.
    if (input != "default" && input != "Default") {
        engine::Log::Error("Error parsing string to int: " + input);
    }
    return 0;
}

EquipmentType Helpers::GetEquipmentType(const std::string& skinName) {
    const std::string three = GetFirstThreeChars(skinName);
    for (const auto& entry : kPrefixes) {
        if (SamePrefix(three, entry.prefix)) return entry.type;
    }
    return EquipmentType::None;
}

std::string Helpers::GetFirstThreeChars(const std::string& input) {
    if (input.size() < 3) return input;
    return input.substr(0, 3);
}

// Keep in step with ConvertEquipmentTypeToTopicType: each type listed here maps back to its topic,
// as Socks under Shoe does. None gives a list holding None, not an empty one.
std::vector<EquipmentType> Helpers::ConvertTopicTypeToEquipmentType(TopicType topicType) {
    switch (topicType) {
        case TopicType::None: return {EquipmentType::None};
        case TopicType::Top: return {EquipmentType::Top, EquipmentType::Dress};
        case TopicType::Bottom: return {EquipmentType::Pant, EquipmentType::Skirt};
        case TopicType::Hair: return {EquipmentType::Hair};
        case TopicType::Hat: return {EquipmentType::Hat};
        case TopicType::Shoe: return {EquipmentType::Shoes, EquipmentType::Socks};
        case TopicType::Accessory: return {EquipmentType::Glass, EquipmentType::Bag, EquipmentType::Necklace};
        default: break;
    }
    engine::Log::Error("[Helpers] topicType out of range: " + EnumName(topicType));
    return {};
}

TopicType Helpers::ConvertEquipmentTypeToTopicType(EquipmentType equipmentType) {
    switch (equipmentType) {
        case EquipmentType::Top: return TopicType::Top;
        case EquipmentType::Pant: return TopicType::Bottom;
        case EquipmentType::Bag: return TopicType::Accessory;
        case EquipmentType::Hat: return TopicType::Hat;
        case EquipmentType::Hair: return TopicType::Hair;
        case EquipmentType::Glass: return TopicType::Accessory;
        case EquipmentType::Shoes: return TopicType::Shoe;
        case EquipmentType::Socks: return TopicType::Shoe;
        case EquipmentType::Dress: return TopicType::Top;
        case EquipmentType::Necklace: return TopicType::Accessory;
        case EquipmentType::Skirt: return TopicType::Bottom;
        case EquipmentType::UnderWare: return TopicType::UnderWare;
        default: return TopicType::None;
    }
}

// Tests only the object's position, not its size, against the box around the zone's corners.
bool Helpers::IsWithinZone(const engine::Transform& objTransform, const engine::RectTransform& zoneTransform) {
    return GetBounds(zoneTransform).Contains(objTransform.Position());
}

Bounds Helpers::GetBounds(const engine::RectTransform& rectTransform) {
    return Bounds::Around(rectTransform.GetWorldCorners());
}

engine::Tweens::ColorTween Helpers::DOColor(engine::SkeletonAnimation& target, const engine::Color& endValue,
                                            float duration) {
    return engine::SkeletonTweens::Tint(target, endValue, duration);
}

Helpers::SIParts Helpers::SplitSI(double d) {
    int n = 0;
    // Zero and non-finite values skip the logarithm, whose result could not be converted to an
    // int; they keep the power 0.
    if (d != 0 && std::isfinite(d)) n = static_cast<int>(std::floor(std::log10(std::fabs(d)) / 3));
    if (n > static_cast<int>(kSISuffixes.size())) {
        engine::Log::Error("[Helpers] ToSI value beyond the largest suffix: " + NumberText::General(d));
        // The power is given as 0 so that ToSI adds no suffix to the unscaled number.
        return {NumberText::General(d), 0};
    }
    const double scaled = d * std::pow(1000.0, -n);
    std::string text = NumberText::General(scaled);
    const auto dot = text.find('.');
    const std::size_t whole = dot == std::string::npos ? text.size() : dot;
    // Cuts rather than rounds: 123456 scales to 123.456 and becomes "123", while 1500 scales to
    // 1.5 and stays whole.
    if (whole >= 3) text = text.substr(0, 3);
    return {text, n};
}

std::string Helpers::ToSI(double d) {
    const SIParts parts = SplitSI(d);
    if (parts.exponent <= 0) return parts.number;
    return parts.number + kSISuffixes[static_cast<std::size_t>(parts.exponent - 1)];
}

// Gives the number ToSI would show without its suffix, so 123456 gives 123 and the magnitude is
// lost.
float Helpers::ToShort(double d) {
    const SIParts parts = SplitSI(d);
    float value = 0;
    std::from_chars(parts.number.data(), parts.number.data() + parts.number.size(), value);
    return value;
}

// Hours appear only from 3600 s on: 125 gives "02:05" and 3725 gives "01:02:05". They don't wrap
// at a day, so 360000 gives "100:00:00".
std::string Helpers::FormatTime(int time) {
    const int hours = time / 3600;
    const int minutes = (time % 3600) / 60;
    const int seconds = time % 60;
    if (time >= 3600 || time <= -3600) return Pad2(hours) + ":" + Pad2(minutes) + ":" + Pad2(seconds);
    return Pad2(time / 60) + ":" + Pad2(seconds);
}

bool Helpers::GetRandomBool() {
    return engine::Random::Range(0, 2) == 1;
}

int Helpers::GetRandomInRange(int baseNumber, int range) {
    // The + 1 is there because the integer Range leaves out its upper end: 10 with a range of 3
    // gives 7 to 13.
    return engine::Random::Range(baseNumber - range, baseNumber + range + 1);
}
