#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/content/SuitData.h"
#include "foundation/content/ThemeItemType.h"
#include "foundation/core/EnumJson.h"

// The ready outfits of one theme.
struct ListSuitData {
    ThemeItemType theme = ThemeItemType::None;
    std::vector<SuitData> listSuitData{};

    // The outfit at position id counted from 1, wrapping round the list (the outfits' own id is
    // not consulted); none, with an error, when the list is empty.
    const SuitData* Get(int id) const;

    // Authoring edits.
    bool Recruit(const SuitData& data);
    void UpdateData(const SuitData& data);
    bool DeleteByID(int id);

    bool operator==(const ListSuitData&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ListSuitData, theme, listSuitData)
