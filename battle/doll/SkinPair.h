/*
 * Pairs a theme with its skins; the constructor takes the list by value and moves it in, so a
 * temporary list is not copied.
 */
#pragma once

#include <utility>
#include <vector>

#include "foundation/content/DollSkin.h"
#include "foundation/content/ThemeItemType.h"

// The items of one theme.
struct SkinPair {
    ThemeItemType theme = ThemeItemType::None;
    std::vector<DollSkin> skins;

    SkinPair(ThemeItemType theme, std::vector<DollSkin> skins) : theme(theme), skins(std::move(skins)) {}
};
