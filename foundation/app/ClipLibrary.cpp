#include "foundation/app/ClipLibrary.h"

#include "foundation/app/AudioLibraryData.h"

ClipLibrary::ClipLibrary(const std::vector<ClipGroup>& groups, const std::string& libraryName)
    : map_(AudioLibraryData::NameMap<ClipGroup, engine::AudioClip>(groups, libraryName)) {}

std::vector<ClipLibrary::ClipGroup> ClipLibrary::LoadGroups(const std::string& resourcePath, const std::string& field) {
    std::vector<ClipGroup> groups;
    for (const auto& group : AudioLibraryData::Groups(resourcePath, field)) {
        groups.push_back({group.value("name", ""), {group.value("clip", "")}});
    }
    return groups;
}

engine::AudioClip ClipLibrary::GetClipFromName(const std::string& name) const {
    const auto it = map_.find(name);
    return it == map_.end() ? engine::AudioClip{} : it->second;
}
