/*
 * Reads sound groups from a data asset and picks a random clip by name. The constructors fill
 * soundGroups and build map_ from it once; GetClipFromName looks in map_, so later changes to
 * soundGroups do not affect it.
 */
#include "foundation/app/SoundLibrary.h"

#include "engine/random/Random.h"
#include "foundation/app/AudioLibraryData.h"

namespace {

std::vector<SoundLibrary::SoundGroup> LoadGroups(const std::string& resourcePath) {
    return AudioLibraryData::ReadGroups<SoundLibrary::SoundGroup>(resourcePath, "soundGroups", [](const nlohmann::json& group) {
        SoundLibrary::SoundGroup loaded{group.value("name", ""), {}};
        for (const auto& clip : group.value("clip", nlohmann::json::array())) {
            // Entries that are not strings are skipped.
            if (clip.is_string()) loaded.clip.push_back({clip.get<std::string>()});
        }
        if (loaded.clip.empty()) engine::Log::Warning("Sound group without a clip plays nothing: " + loaded.name);
        return loaded;
    });
}

}  // namespace

SoundLibrary::SoundLibrary(const std::string& resourcePath) : SoundLibrary(LoadGroups(resourcePath)) {}

SoundLibrary::SoundLibrary(std::vector<SoundGroup> groups)
    : soundGroups(std::move(groups)),
      map_(AudioLibraryData::NameMap<SoundGroup, std::vector<engine::AudioClip>>(soundGroups, "SoundLibrary")) {}

engine::AudioClip SoundLibrary::GetClipFromName(const std::string& name) const {
    const auto it = map_.find(name);
    if (it == map_.end() || it->second.empty()) return {};
    // Relies on Range leaving out its upper bound: three clips give index 0, 1 or 2.
    const int index = engine::Random::Range(0, static_cast<int>(it->second.size()));
    return it->second[static_cast<std::size_t>(index)];
}
