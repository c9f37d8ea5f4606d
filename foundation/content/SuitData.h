#pragma once

#include <nlohmann/json.hpp>

#include "foundation/content/HairPosition.h"
#include "foundation/content/SpecialPosition.h"
#include "foundation/content/SuitPosition.h"
#include "foundation/content/ThemeItemType.h"
#include "foundation/core/EnumJson.h"

// One ready outfit of a theme, for the battle picker's options and the opponent.
struct SuitData {
    ThemeItemType theme = ThemeItemType::None;
    int id = 0;
    SuitPosition top{};
    SuitPosition bot{};
    HairPosition hair{};
    SuitPosition shoe{};
    SpecialPosition special{};

    bool operator==(const SuitData&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SuitData, theme, id, top, bot, hair, shoe, special)
