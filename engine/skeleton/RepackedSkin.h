#pragma once

#include <string>

#include "engine/skeleton/RepackSettings.h"
#include "engine/skeleton/Skin.h"

namespace engine {

// The result of a repack: the skin pointing into the new atlas, and the material and texture made.
struct RepackedSkin {
    Skin skin;
    std::string material;
    std::string texture;
    int regionCount = 0;
    RepackSettings settings;
};

}  // namespace engine
