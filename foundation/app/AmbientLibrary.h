/*
 * Builds a name-to-clip library from one asset field, or from groups handed in directly, and
 * leaves lookup to the base class.
 */
#pragma once

#include "foundation/app/ClipLibrary.h"

// The ambient loops by name.
class AmbientLibrary : public ClipLibrary {
public:
    static constexpr const char* DefaultAsset = "Audio/AmbientLibrary";
    using AmbientGroup = ClipGroup;

    // The asset is read first, then delegated to the constructor below.
    explicit AmbientLibrary(const std::string& resourcePath = DefaultAsset)
        : AmbientLibrary(LoadGroups(resourcePath, "ambientGroups")) {}
    // The base must read groups before the move empties it; bases are initialised before members.
    explicit AmbientLibrary(std::vector<AmbientGroup> groups)
        : ClipLibrary(groups, "AmbientLibrary"), ambientGroups(std::move(groups)) {}

    std::vector<AmbientGroup> ambientGroups;
};
