#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

// A library of one clip per name (the music and the ambient loops).
class ClipLibrary : public engine::Component {
public:
    struct ClipGroup {
        std::string name;
        engine::AudioClip clip;
    };

    // None (an unset clip) for an unknown name.
    engine::AudioClip GetClipFromName(const std::string& name) const;

protected:
    ClipLibrary(const std::vector<ClipGroup>& groups, const std::string& libraryName);
    static std::vector<ClipGroup> LoadGroups(const std::string& resourcePath, const std::string& field);

private:
    std::map<std::string, engine::AudioClip> map_;
};
