#pragma once

#include <string>

namespace engine {

// A loaded scene. Handle 0 is the scene of objects kept across scene loads.
struct Scene {
    int handle = -1;
    std::string name;
    int buildIndex = -1;
    bool isLoaded = false;

    bool IsValid() const { return handle >= 0; }
};

}  // namespace engine
