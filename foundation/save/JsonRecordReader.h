#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

// Reads the members of a stored JSON record: a member present in the text takes its value; a
// missing (or null) member keeps the record's own value, and so does one of the wrong type,
// with a warning; an int member takes only a whole number in its range. Unknown members are ignored.
class JsonRecordReader {
public:
    JsonRecordReader(const nlohmann::json& json, std::string_view record) : json_(json), record_(record) {}

    template <class T>
    void Read(const char* member, T& target) const {
        const auto it = json_.find(member);
        if (it == json_.end() || it->is_null()) return;
        if constexpr (std::is_same_v<T, int>) {
            if (!IsInt(*it)) return WarnWrongType(member, *it);
        }
        try {
            target = it->template get<T>();
        } catch (const nlohmann::json::exception&) {
            WarnWrongType(member, *it);
        }
    }

private:
    static bool IsInt(const nlohmann::json& value) {
        constexpr auto max = std::numeric_limits<int>::max();
        constexpr auto min = std::numeric_limits<int>::min();
        if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(max);
        return value.is_number_integer() && value.get<std::int64_t>() >= min && value.get<std::int64_t>() <= max;
    }
    void WarnWrongType(const char* member, const nlohmann::json& value) const {
        engine::Log::Warning(record_ + " member " + member + " has the wrong type: " + value.dump());
    }

    const nlohmann::json& json_;
    std::string record_;
};
