#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/content/Series.h"
#include "foundation/content/ThemeItemType.h"
#include "foundation/core/EnumJson.h"

// One battle series.
struct SeriesData {
    Series series = Series::Daily;
    std::string thumbnail{};
    int starUnlock = 0;
    bool isTryOn = false;
    bool isVip = false;
    std::vector<ThemeItemType> themes{};

    // Shuffles the series' own theme list in place and gives its first theme; an empty list
    // logs an error and gives None.
    ThemeItemType GetRandomTheme();

    bool operator==(const SeriesData&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SeriesData, series, thumbnail, starUnlock, isTryOn, isVip, themes)
