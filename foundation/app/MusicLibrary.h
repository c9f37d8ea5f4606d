/*
 * Keeps the music groups in a public list and passes them to the base class, either read from a
 * data asset or given ready-made.
 */
#pragma once

#include "foundation/app/ClipLibrary.h"

// The music by name.
class MusicLibrary : public ClipLibrary {
public:
    static constexpr const char* DefaultAsset = "Audio/MusicLibrary";
    using MusicGroup = ClipGroup;

    explicit MusicLibrary(const std::string& resourcePath = DefaultAsset)
        : MusicLibrary(LoadGroups(resourcePath, "musicGroups")) {}
    // The base is initialised before musicGroups, so it reads groups before the move empties it.
    explicit MusicLibrary(std::vector<MusicGroup> groups)
        : ClipLibrary(groups, "MusicLibrary"), musicGroups(std::move(groups)) {}

    std::vector<MusicGroup> musicGroups;
};
