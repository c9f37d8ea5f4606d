#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "foundation/core/EnumInfo.h"

// Named enums are written to and read from data files by member name; a name that is not
// declared is a data error for the loader to report.
template <NamedEnum E>
void to_json(nlohmann::json& json, const E& value) {
    json = EnumName(value);
}

template <NamedEnum E>
void from_json(const nlohmann::json& json, E& value) {
    const auto text = json.get<std::string>();
    const auto parsed = EnumParse<E>(text);
    if (!parsed) {
        throw nlohmann::json::other_error::create(501, "unknown enum member name \"" + text + "\"", &json);
    }
    value = *parsed;
}
