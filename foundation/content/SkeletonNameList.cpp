/*
 * Walks the content and gathers the skin and animation names it uses into a set, which drops
 * repeats and sorts them, then copies the set into a vector. Both lists pass their content names
 * through the same filter.
 */
#include "foundation/content/SkeletonNameList.h"

#include <set>

namespace {

void Add(std::set<std::string>& names, const std::string& name) {
    // The match is case-sensitive and looks anywhere in the name, so "default" and "hair/default"
    // are dropped but "Default" is kept.
    if (!name.empty() && name.find("default") == std::string::npos) names.insert(name);
}

void AddPosition(std::set<std::string>& names, const SuitPosition& position) {
    if (!position.isNull) Add(names, position.armor);
}

}  // namespace

const char* const SkeletonNameList::UnderWareTop = "Underware/TopUnder01";
const char* const SkeletonNameList::UnderWareBot = "Underware/BotUnder01";

std::vector<std::string> SkeletonNameList::Skins(const ContentSet& content) {
    // The underwear skins are put in directly, so they are listed even when no content names them.
    std::set<std::string> names{UnderWareTop, UnderWareBot};
    for (const auto& skin : content.dollSkins.dollSkins) Add(names, skin.armor);
    for (const auto& list : content.suits) {
        for (const auto& suit : list.listSuitData) {
            AddPosition(names, suit.top);
            AddPosition(names, suit.bot);
            AddPosition(names, suit.shoe);
            Add(names, suit.hair.hairArmor);
            Add(names, suit.hair.hatArmor);
            // An absent piece is skipped by its isNull flag, whatever its armor text holds.
            if (!suit.special.isNull) Add(names, suit.special.armor);
        }
    }
    return {names.begin(), names.end()};
}

std::vector<std::string> SkeletonNameList::Animations(const ContentSet& content) {
    std::set<std::string> names;
    for (const auto& pose : content.posesData.poses) Add(names, pose.animationName);
    for (const auto& attack : content.attacksData.attacks) {
        Add(names, attack.animationNameL);
        Add(names, attack.animationNameR);
    }
    return {names.begin(), names.end()};
}
