#include "toolkit/analytics/EventParams.h"

#include <charconv>

namespace NqToolKit {

ObjectParams& ObjectParams::Add(std::string key, std::optional<ParamValue> value) {
    entries_.push_back({std::move(key), std::move(value)});
    return *this;
}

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

namespace {

struct ValueText {
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(std::int64_t number) const { return std::to_string(number); }
    std::string operator()(double number) const {
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
        return std::string(buffer, result.ptr);
    }
};

}  // namespace

std::string ParamText(const ParamValue& value) { return std::visit(ValueText{}, value); }

}  // namespace NqToolKit
