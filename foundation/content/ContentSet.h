/*
 * Bundles the loaded content records into one value that ContentLoader fills and ContentValidator
 * checks. Its members start empty and don't refer to each other by pointer; links between them,
 * such as a theme shared by a combination, a cover and a suit list, are matched by enum value.
 */
#pragma once

#include <string>
#include <vector>

#include "foundation/content/AttacksData.h"
#include "foundation/content/CitiesData.h"
#include "foundation/content/CoefficientScoreData.h"
#include "foundation/content/CombinationData.h"
#include "foundation/content/CommentsData.h"
#include "foundation/content/DollSkins.h"
#include "foundation/content/ListSuitData.h"
#include "foundation/content/PosesData.h"
#include "foundation/content/RanksData.h"
#include "foundation/content/SelfCareData.h"
#include "foundation/content/SeriesData.h"
#include "foundation/content/TextEffectSO.h"
#include "foundation/content/TextUpgradeEffectData.h"
#include "foundation/content/ThemeItemType.h"
#include "foundation/content/ThemesData.h"

// Every data asset the content catalogue refers to, as loaded from the data folder. A missing
// or malformed asset stays empty.
struct ContentSet {
    DollSkins dollSkins;
    CoefficientScoreData coefficientScoreData;
    PosesData posesData;
    AttacksData attacksData;
    RanksData ranksData;
    // Same record type as the skincare data below, told apart only by the manifest field each is
    // loaded from.
    SelfCareData upgradeBodyData;
    SelfCareData skincareData;
    CitiesData citiesData;
    CombinationData combinationData;
    ThemesData themesData;
    std::vector<ListSuitData> suits;
    std::vector<SeriesData> seriesData;
    // Written out in the manifest itself, not in an asset of its own.
    std::vector<ThemeItemType> defaultThemes;
    std::vector<TextEffectSO> textEffects;
    CommentsData commentsData;
    TextUpgradeEffectData textUpgradeEffectData;
    std::vector<std::string> botsName;
};
