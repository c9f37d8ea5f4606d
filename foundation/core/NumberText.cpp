/*
 * Builds number texts from std::to_chars output, which ignores the locale. General asks for
 * scientific digits and lets Layout choose fixed or exponent notation, while Grouped rounds first
 * and then inserts the commas. NaN and infinities leave early as words, so Layout sees finite
 * values only.
 */
#include "foundation/core/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

std::string ExponentText(int exponent) {
    const char* sign = exponent < 0 ? "-" : "+";
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "E%s%02d", sign, std::abs(exponent));
    return buffer;
}

}  // namespace

std::string NumberText::General(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    char buffer[64] = {};
    constexpr int kDigits = 15;
    // One digit stands before the point, so 14 decimals make 15 significant digits; the zeroed
    // buffer's spare last byte ends the string.
    std::to_chars(buffer, buffer + sizeof buffer - 1, value, std::chars_format::scientific, kDigits - 1);
    return Layout(buffer, kDigits);
}

std::string NumberText::General(float value) {
    if (!std::isfinite(value)) return NonFinite(value);
    char buffer[64] = {};
    std::to_chars(buffer, buffer + sizeof buffer - 1, value, std::chars_format::scientific);
    return Layout(buffer, 7);
}

// Lays out the shortest digits of "-d.ddde+XX" the way the general format does.
std::string NumberText::Layout(const char* scientific, int maxDigits) {
    std::string text = scientific;
    std::string sign;
    if (!text.empty() && text[0] == '-') {
        sign = "-";
        text.erase(0, 1);
    }
    const auto e = text.find('e');
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string digits;
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') digits += text[i];
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    // Negative zero keeps its sign and gives "-0".
    if (digits == "0") return sign + "0";
    // The number of digits before the decimal point: 1234.5 has digits "12345" and exponent 3, so
    // scale is 4.
    const int scale = exponent + 1;
    const int count = static_cast<int>(digits.size());
    // Values with more digits than the precision stay in fixed notation up to their own length.
    const int limit = std::max(count, maxDigits);
    // As floats, 16777216 has eight digits and stays fixed, but 10000000 has one digit and scale
    // 8, above 7, and becomes "1E+07".
    if (scale > limit || scale < -3) {
        std::string mantissa = digits.substr(0, 1);
        if (count > 1) mantissa += "." + digits.substr(1);
        return sign + mantissa + ExponentText(scale - 1);
    }
    if (scale <= 0) return sign + "0." + std::string(-scale, '0') + digits;
    if (scale >= count) return sign + digits + std::string(scale - count, '0');
    return sign + digits.substr(0, scale) + "." + digits.substr(scale);
}

std::string NumberText::Grouped(double value, int decimals) {
    if (!std::isfinite(value)) return NonFinite(value);
    // Ties go away from zero at the last decimal (to_chars, like printf, would take the even one).
    const double scale = std::pow(10.0, decimals);
    // With one decimal, 0.25 becomes 2.5, then 3, then 0.3. If the scaling overflows, the
    // unrounded value is written instead.
    const double rounded = std::round(value * scale) / scale;
    char buffer[512];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, std::isfinite(rounded) ? rounded : value, std::chars_format::fixed, decimals);
    if (written.ec != std::errc{}) return General(value);
    std::string text(buffer, written.ptr);
    const std::size_t start = (text[0] == '-') ? 1 : 0;
    std::size_t end = text.find('.');
    if (end == std::string::npos) end = text.size();
    // Works leftwards from the point, so earlier insert positions stay valid; start keeps a comma
    // from following the minus sign in "-123".
    for (std::size_t i = end; i > start + 3; i -= 3) text.insert(i - 3, ",");
    return text;
}
