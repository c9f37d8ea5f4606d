#pragma once

#include <string>

namespace engine {

// How a skin's pictures are packed into one atlas.
struct RepackSettings {
    std::string sourceMaterial;
    int maxAtlasSize = 1024;
    int padding = 2;
    std::string textureFormat = "RGBA32";
    bool mipmaps = false;
};

}  // namespace engine
