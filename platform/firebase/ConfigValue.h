#pragma once

#include <cstdint>
#include <string>

namespace platform {

enum class ValueSource { StaticValue, DefaultValue, RemoteValue };

// One remote-configuration value: its text, read as the caller's type. A value that is present but does
// not read as the type throws std::invalid_argument; a key known nowhere reads as "", 0 and false.
class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

    const std::string& StringValue() const { return text_; }
    // Optional sign and digits only: "45.5" and "4e1" are not whole numbers.
    std::int64_t LongValue() const;
    double DoubleValue() const;
    // "true", "t", "yes", "y", "on", "1" and "false", "f", "no", "n", "off", "0", in any case.
    bool BooleanValue() const;
    ValueSource Source() const { return source_; }

private:
    [[noreturn]] void Refuse(const char* type) const;

    std::string text_;
    ValueSource source_ = ValueSource::StaticValue;
};

}  // namespace platform
