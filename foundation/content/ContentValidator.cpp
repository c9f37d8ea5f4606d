/*
 * Checks a loaded content set for gaps and contradictions between its records. Validate runs each
 * check in turn, and all of them append readable messages to one shared list, which is then logged
 * and returned. The content is only read, never repaired, and a failed check doesn't prevent the
 * next one from running. An empty result means that no check found a problem.
 */
#include "foundation/content/ContentValidator.h"

#include <algorithm>
#include <set>

#include "foundation/core/DebugExtensions.h"

namespace {

bool Contains(const std::vector<ThemeItemType>& list, ThemeItemType theme) {
    return std::ranges::find(list, theme) != list.end();
}

// Merges the themes of all combinations. The set drops repeats, so a theme used in several
// combinations is checked and reported once.
std::set<ThemeItemType> BattleThemes(const ContentSet& content) {
    std::set<ThemeItemType> themes;
    for (const auto& item : content.combinationData.combination) themes.insert(item.data.begin(), item.data.end());
    return themes;
}

}  // namespace

std::vector<std::string> ContentValidator::Validate(const ContentSet& content) {
    std::vector<std::string> problems;
    CheckWardrobe(content, problems);
    CheckCities(content, problems);
    CheckRanks(content, problems);
    CheckThemes(content, problems);
    CheckSuits(content, problems);
    if (content.botsName.size() != BotNameCount) {
        problems.push_back("Expected " + std::to_string(BotNameCount) + " opponent names, found " +
                           std::to_string(content.botsName.size()));
    }
    if (content.posesData.poses.empty()) problems.push_back("No pose");
    if (content.attacksData.attacks.empty()) problems.push_back("No attack");
    // Logging waits until the list is complete, so the log and the returned list have the same
    // messages in the same order.
    for (const auto& problem : problems) DebugExtensions::LogError("ContentValidator", problem);
    return problems;
}

void ContentValidator::CheckWardrobe(const ContentSet& content, std::vector<std::string>& problems) {
    const auto& skins = content.dollSkins.dollSkins;
    for (const auto& skin : skins) {
        if (!IsWardrobeSlot(skin.equipmentType)) {
            problems.push_back("Item " + std::to_string(skin.id) + " has no wardrobe slot: " + EnumName(skin.equipmentType));
        }
    }
    // Walks the slots by number, 1 to 11, which relies on the enum values from Top to Skirt having
    // no gaps. UnderWare, 12, stays outside.
    for (int value = static_cast<int>(EquipmentType::Top); value <= static_cast<int>(EquipmentType::Skirt); ++value) {
        const auto slot = static_cast<EquipmentType>(value);
        // Items with isHiddenRank set don't count: a slot holding three such items and nothing
        // else is still reported.
        const auto drawable = std::ranges::count_if(skins, [slot](const DollSkin& s) {
            return s.equipmentType == slot && !s.isHiddenRank;
        });
        if (drawable == 0) problems.push_back("No item an opponent can draw for slot " + EnumName(slot));
    }
    // Unlike the count above, this one includes hidden items, because the fourth hair is taken by
    // its place in the list.
    const auto hair = std::ranges::count(skins, EquipmentType::Hair, &DollSkin::equipmentType);
    if (hair < 4) problems.push_back("Fewer than four hair items: the fourth is the first-run hair");
}

void ContentValidator::CheckCities(const ContentSet& content, std::vector<std::string>& problems) {
    const auto& cities = content.citiesData.cities;
    if (std::ranges::count(cities, CityType::USA, &CityData::cityType) == 0) {
        problems.push_back("No city data for USA, the first city");
    }
    std::set<CityType> seen;
    for (const auto& city : cities) {
        // insert reports false for a type already seen, so a city listed three times gives two
        // messages.
        if (!seen.insert(city.cityType).second) problems.push_back("City listed twice: " + EnumName(city.cityType));
    }
}

void ContentValidator::CheckRanks(const ContentSet& content, std::vector<std::string>& problems) {
    const auto& ranks = content.ranksData.ranksData;
    const auto& members = EnumInfo<RankType>::members;
    // The loop below uses one index for both lists, so differing sizes end the check here;
    // comparing entries after a gap would also report every later one.
    if (ranks.size() != members.size()) {
        problems.push_back("Expected one rank entry per rank, LastRank included");
        return;
    }
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        // Order matters as well as presence: entry i must hold the i-th member of the enum table.
        // Two swapped entries give two messages.
        if (ranks[i].rankType != members[i].value) {
            problems.push_back("Rank entry " + std::to_string(i) + " should be " + std::string(members[i].name));
        }
    }
}

void ContentValidator::CheckThemes(const ContentSet& content, std::vector<std::string>& problems) {
    const auto& combinations = content.combinationData.combination;
    bool defaultOnly = false;
    for (const auto& item : combinations) {
        if (item.data.size() < 3) problems.push_back("A theme combination has fewer than three themes");
        const bool allDefault = std::ranges::all_of(item.data, [&](ThemeItemType t) {
            return Contains(content.defaultThemes, t);
        });
        // The size test is needed again because all_of is true for an empty set, and a set of one
        // or two default themes isn't enough either.
        if (item.data.size() >= 3 && allDefault) defaultOnly = true;
    }
    if (!defaultOnly) problems.push_back("No theme combination made only of the default themes");
    for (const auto theme : BattleThemes(content)) {
        if (std::ranges::count(content.themesData.themes, theme, &ThemeData::theme) == 0) {
            problems.push_back("No theme cover for " + EnumName(theme));
        }
    }
    for (const auto& rank : content.ranksData.ranksData) {
        // None means that the rank rewards no theme, so it needs no cover.
        if (rank.themesReward != ThemeItemType::None &&
            std::ranges::count(content.themesData.themes, rank.themesReward, &ThemeData::theme) == 0) {
            problems.push_back("Rank " + EnumName(rank.rankType) + " rewards a theme without cover");
        }
    }
}

void ContentValidator::CheckSuits(const ContentSet& content, std::vector<std::string>& problems) {
    for (const auto theme : BattleThemes(content)) {
        // Finds the first list with this theme; if that one is empty the theme is reported, even
        // when a later list for it has suits.
        const auto list = std::ranges::find(content.suits, theme, &ListSuitData::theme);
        if (list == content.suits.end() || list->listSuitData.empty()) {
            problems.push_back("No suit for battle theme " + EnumName(theme));
        }
    }
    for (const auto& list : content.suits) {
        for (const auto& suit : list.listSuitData) {
            // Each suit repeats the theme of the list that holds it, and the two must agree.
            if (suit.theme != list.theme) {
                problems.push_back("Suit " + std::to_string(suit.id) + " of " + EnumName(list.theme) + " has another theme");
            }
        }
    }
}
