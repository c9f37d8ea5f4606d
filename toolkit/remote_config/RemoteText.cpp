/*
 * Converts between text and numbers or flags. The integer and double parsers share ParseWhole,
 * which uses std::from_chars and so ignores the locale's decimal separator.
 */
#include "toolkit/remote_config/RemoteText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace NqToolKit {

namespace {

std::string_view Trim(std::string_view text) {
    // The cast matters because std::isspace is undefined for negative char values.
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// The number spelled by the whole text, or none.
template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
    text = Trim(text);
    // std::from_chars rejects a leading plus, so "+5" is read as "5".
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both checks are needed: "12abc" parses as 12 but stops early, and 3000000000 is out of range
    // for int.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::int64_t> RemoteText::ParseLong(std::string_view text) { return ParseWhole<std::int64_t>(text); }

std::optional<int> RemoteText::ParseInt(std::string_view text) { return ParseWhole<int>(text); }

std::optional<double> RemoteText::ParseDouble(std::string_view text) {
    const std::optional<double> value = ParseWhole<double>(text);
    // std::from_chars also accepts "inf" and "nan", which are turned away here.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<bool> RemoteText::ParseBool(std::string_view text) {
    text = Trim(text);
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "true") return true;
    if (lower == "false") return false;
    // Other spellings, such as "1" or "yes", give none.
    return std::nullopt;
}

double RemoteText::FloatAsDouble(float value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    // Plain widening turns 0.1f into about 0.10000000149; reading back the shortest text, "0.1",
    // gives the double 0.1.
    double result = value;
    std::from_chars(buffer, written.ptr, result);
    return result;
}

}  // namespace NqToolKit
