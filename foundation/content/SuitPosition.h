#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "foundation/content/TopicType.h"
#include "foundation/core/EnumJson.h"

// One piece of a ready outfit; isNull when the outfit has nothing there.
struct SuitPosition {
    bool isNull = false;
    TopicType position = TopicType::None;
    std::string preview{};
    std::string armor{};

    bool operator==(const SuitPosition&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SuitPosition, isNull, position, preview, armor)
