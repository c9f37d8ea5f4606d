#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

// Reads the members of a stored JSON record: a member present in the text takes its value; a
// missing (or null) member keeps the record's own value, and so does one of the wrong type,
// with a warning. Unknown members are ignored.
class JsonRecordReader {
public:
    JsonRecordReader(const nlohmann::json& json, std::string_view record) : json_(json), record_(record) {}

    template <class T>
    void Read(const char* member, T& target) const {
        const auto it = json_.find(member);
        if (it == json_.end() || it->is_null()) return;
        try {
            target = it->template get<T>();
        } catch (const nlohmann::json::exception&) {
            engine::Log::Warning(record_ + " member " + member + " has the wrong type: " + it->dump());
        }
    }

private:
    const nlohmann::json& json_;
    std::string record_;
};
