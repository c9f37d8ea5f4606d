/*
 * Draws a theme by reordering the stored list, so a draw can make the series unequal to an earlier
 * copy.
 */
#include "foundation/content/SeriesData.h"

#include "foundation/core/DebugExtensions.h"
#include "foundation/core/Helpers.h"

ThemeItemType SeriesData::GetRandomTheme() {
    if (themes.empty()) {
        DebugExtensions::LogError("SeriesData", "No theme in series " + EnumName(series));
        return ThemeItemType::None;
    }
    Helpers::Shuffle(themes);
    return themes.front();
}
