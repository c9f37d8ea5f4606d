/*
 * Edits the list of theme sets, comparing whole entries to keep out repeats.
 */
#include "foundation/content/CombinationData.h"

#include <algorithm>

void CombinationData::Add(const ThemeItem& item) {
    if (std::ranges::find(combination, item) == combination.end()) combination.push_back(item);
}

void CombinationData::Clear() {
    combination.clear();
}
