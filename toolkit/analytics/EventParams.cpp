#include "toolkit/analytics/EventParams.h"

#include <charconv>
#include <cmath>

namespace NqToolKit {

ObjectParams& ObjectParams::Add(std::string key, std::optional<ParamValue> value) {
    entries_.push_back({std::move(key), std::move(value)});
    return *this;
}

ObjectParams& ObjectParams::Add(std::string key, std::string value) {
    return Add(std::move(key), ParamValue(std::move(value)));
}

ObjectParams& ObjectParams::Add(std::string key, std::int64_t value) { return Add(std::move(key), ParamValue(value)); }

ObjectParams& ObjectParams::Add(std::string key, double value) { return Add(std::move(key), ParamValue(value)); }

ObjectParams& ObjectParams::Add(std::string key, const char* value) {
    return Add(std::move(key), ParamValue(std::string(value)));
}

ObjectParams& ObjectParams::Add(std::string key, int value) {
    return Add(std::move(key), ParamValue(std::int64_t{value}));
}

ObjectParams ObjectParams::From(const std::vector<platform::AnalyticsParameter>& parameters) {
    ObjectParams result;
    for (const auto& parameter : parameters) result.Add(parameter.name, parameter.value);
    return result;
}

platform::AnalyticsParameter MakeParameter(std::string name, ParamValue value) {
    platform::AnalyticsParameter parameter(std::move(name), std::int64_t{0});
    parameter.value = std::move(value);
    return parameter;
}

namespace {

struct ValueText {
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(std::int64_t number) const { return std::to_string(number); }
    std::string operator()(double number) const {
        // Plain digits for everyday magnitudes, the shortest form for the extremes.
        const double size = std::fabs(number);
        const bool plain = size == 0 || (size >= 1e-5 && size < 1e15);
        char buffer[64];
        const auto result = plain ? std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed)
                                  : std::to_chars(buffer, buffer + sizeof buffer, number);
        return std::string(buffer, result.ptr);
    }
};

}  // namespace

std::string ParamText(const ParamValue& value) { return std::visit(ValueText{}, value); }

}  // namespace NqToolKit
