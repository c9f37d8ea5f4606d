#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/content/Appropriateness.h"
#include "foundation/core/EnumJson.h"

// The verdict words shown over the doll for one appropriateness.
struct TextEffectSO {
    Appropriateness appropriateness = Appropriateness::Formal;
    std::vector<std::string> textsEffect{};

    bool operator==(const TextEffectSO&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TextEffectSO, appropriateness, textsEffect)
