#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

// The sound effects by name, several variants per name.
class SoundLibrary : public engine::Component {
public:
    static constexpr const char* DefaultAsset = "Audio/SoundLibrary";

    struct SoundGroup {
        std::string name;
        std::vector<engine::AudioClip> clip;
    };

    // The groups of the data asset.
    explicit SoundLibrary(const std::string& resourcePath = DefaultAsset);
    explicit SoundLibrary(std::vector<SoundGroup> groups);

    std::vector<SoundGroup> soundGroups;

    // A uniformly random variant; none (an unset clip) for an unknown name or a group without clips.
    engine::AudioClip GetClipFromName(const std::string& name) const;

private:
    std::map<std::string, std::vector<engine::AudioClip>> map_;
};
