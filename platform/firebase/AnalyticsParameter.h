/*
 * Pairs a name with a value whose constructor fixes the stored type.
 */
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace platform {

// One typed parameter of an analytics event: text, integer or floating.
struct AnalyticsParameter {
    using Value = std::variant<std::string, std::int64_t, double>;

    AnalyticsParameter(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}
    // The pointer must not be null, as a string is built from it.
    AnalyticsParameter(std::string name, const char* value) : name(std::move(name)), value(std::string(value)) {}
    AnalyticsParameter(std::string name, std::int64_t value) : name(std::move(name)), value(value) {}
    // Without this overload an int argument would be ambiguous between the 64-bit and the double
    // constructor.
    AnalyticsParameter(std::string name, int value) : name(std::move(name)), value(std::int64_t{value}) {}
    AnalyticsParameter(std::string name, double value) : name(std::move(name)), value(value) {}

    std::string name;
    Value value;
};

}  // namespace platform
