#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/firebase/AnalyticsParameter.h"

namespace NqToolKit {

// One parameter value: text, integer or floating.
using ParamValue = platform::AnalyticsParameter::Value;

// A text-to-text parameter map, in the order sent.
using TextParams = std::vector<std::pair<std::string, std::string>>;

// A text-to-object parameter map, in the order sent; an entry may have no value.
class ObjectParams {
public:
    struct Entry {
        std::string key;
        std::optional<ParamValue> value;
    };

    ObjectParams() = default;
    ObjectParams& Add(std::string key, std::optional<ParamValue> value);
    ObjectParams& Add(std::string key, std::string value);
    ObjectParams& Add(std::string key, const char* value);
    ObjectParams& Add(std::string key, int value);
    ObjectParams& Add(std::string key, std::int64_t value);
    ObjectParams& Add(std::string key, double value);

    const std::vector<Entry>& Entries() const { return entries_; }
    bool operator==(const ObjectParams&) const = default;

    // The same entries, each with its value.
    static ObjectParams From(const std::vector<platform::AnalyticsParameter>& parameters);

private:
    std::vector<Entry> entries_;
};

// A typed parameter from a name and a value.
platform::AnalyticsParameter MakeParameter(std::string name, ParamValue value);

// The text of a value, independent of the locale: integers as digits, floating values as the shortest
// text that reads back as the same number, in plain digits from 1e-5 to 1e15 ("0.5", "1", "500000").
std::string ParamText(const ParamValue& value);

}  // namespace NqToolKit
