/*
 * Reads the held text as a number or a boolean. A static value answers 0 or false without a look
 * at the text; other text must match in full, or Refuse throws.
 */
#include "platform/firebase/ConfigValue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace platform {

void ConfigValue::Refuse(const char* type) const {
    throw std::invalid_argument("Remote config value \"" + text_ + "\" is not " + type);
}

std::int64_t ConfigValue::LongValue() const {
    if (source_ == ValueSource::StaticValue) return 0;
    const char* begin = text_.data();
    const char* end = begin + text_.size();
    // from_chars takes a minus sign but not a plus, so "+5" is read from the 5.
    if (begin != end && *begin == '+') ++begin;
    std::int64_t value = 0;
    const auto [last, error] = std::from_chars(begin, end, value);
    // "45.5" stops at the point, so last is not end and the text is refused. Empty text and
    // numbers beyond 64 bits are refused too.
    if (error != std::errc() || last != end || begin == end) Refuse("a whole number");
    return value;
}

double ConfigValue::DoubleValue() const {
    if (source_ == ValueSource::StaticValue) return 0;
    const char* begin = text_.data();
    const char* end = begin + text_.size();
    if (begin != end && *begin == '+') ++begin;
    double value = 0;
    // Exponents are accepted here: "4e1" reads as 40.
    const auto [last, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || last != end || begin == end) Refuse("a number");
    return value;
}

bool ConfigValue::BooleanValue() const {
    if (source_ == ValueSource::StaticValue) return false;
    std::string lower = text_;
    // The unsigned char parameter matters: tolower is undefined for negative values, which bytes
    // above 127 can be.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    static constexpr std::array<const char*, 6> kTrue = {"true", "t", "yes", "y", "on", "1"};
    static constexpr std::array<const char*, 6> kFalse = {"false", "f", "no", "n", "off", "0"};
    for (const char* word : kTrue) {
        if (lower == word) return true;
    }
    for (const char* word : kFalse) {
        if (lower == word) return false;
    }
    Refuse("a boolean");
}

}  // namespace platform
