/*
 * Turns asset entries into groups and groups into a name map, which lookups then search without
 * changing it.
 */
#include "foundation/app/ClipLibrary.h"

#include "foundation/app/AudioLibraryData.h"

ClipLibrary::ClipLibrary(const std::vector<ClipGroup>& groups, const std::string& libraryName)
    : map_(AudioLibraryData::NameMap<ClipGroup, engine::AudioClip>(groups, libraryName)) {}

std::vector<ClipLibrary::ClipGroup> ClipLibrary::LoadGroups(const std::string& resourcePath, const std::string& field) {
    return AudioLibraryData::ReadGroups<ClipGroup>(resourcePath, field, [](const nlohmann::json& group) {
        // A missing member reads as empty text; one of the wrong type throws, and ReadGroups
        // catches that and skips the entry.
        return ClipGroup{group.value("name", ""), {group.value("clip", "")}};
    });
}

engine::AudioClip ClipLibrary::GetClipFromName(const std::string& name) const {
    const auto it = map_.find(name);
    return it == map_.end() ? engine::AudioClip{} : it->second;
}
