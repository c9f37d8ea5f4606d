/*
 * Pairs a catwalk type with its template string as a JSON record; absent keys keep None and the
 * empty string.
 */
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "foundation/content/CatwalkType.h"
#include "foundation/core/EnumJson.h"

// Authoring: a catwalk template by type.
struct CatwalkData {
    CatwalkType catwalkType = CatwalkType::None;
    std::string catwalk{};

    bool operator==(const CatwalkData&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CatwalkData, catwalkType, catwalk)
