/*
 * Looks up and edits the suits of one theme. Recruit and UpdateData turn away a suit of another
 * theme, so edits made through them keep the list to a single theme.
 */
#include "foundation/content/ListSuitData.h"

#include <algorithm>

#include "foundation/core/DebugExtensions.h"

namespace {
constexpr const char* kClass = "ListSuitData";
}

const SuitData* ListSuitData::Get(int id) const {
    if (listSuitData.empty()) {
        DebugExtensions::LogError(kClass, "No suit for theme " + EnumName(theme));
        return nullptr;
    }
    const long long count = static_cast<long long>(listSuitData.size());
    // Treats the id as a 1-based position that wraps round, not as a suit's own id. With 5 suits,
    // id 7 gives index 1; id 0 gives -1 % 5 = -1, and adding 5 makes it 4, the last suit.
    const long long index = ((static_cast<long long>(id) - 1) % count + count) % count;
    // Points into the vector, so adding or deleting suits can invalidate it.
    return &listSuitData[static_cast<std::size_t>(index)];
}

bool ListSuitData::Recruit(const SuitData& data) {
    if (data.theme != theme) {
        DebugExtensions::LogError(kClass, "SuitData theme is not same as ListSuitData theme");
        return false;
    }
    // Compares whole records, so a suit differing in one field is accepted even if its id is
    // taken.
    if (std::ranges::find(listSuitData, data) != listSuitData.end()) {
        DebugExtensions::LogError(kClass, "SuitData is already in ListSuitData");
        return false;
    }
    listSuitData.push_back(data);
    return true;
}

void ListSuitData::UpdateData(const SuitData& data) {
    if (data.theme != theme) {
        DebugExtensions::LogError(kClass, "SuitData theme is not same as ListSuitData theme");
        return;
    }
    const auto found = std::ranges::find(listSuitData, data.id, &SuitData::id);
    if (found == listSuitData.end()) {
        DebugExtensions::LogError(kClass, "Can not find data in ListSuitData with ID = " + std::to_string(data.id));
        return;
    }
    *found = data;
}

bool ListSuitData::DeleteByID(int id) {
    const auto found = std::ranges::find(listSuitData, id, &SuitData::id);
    if (found == listSuitData.end()) return false;
    listSuitData.erase(found);
    return true;
}
