#pragma once

namespace engine {
class Engine;
}
class LoadingScreen;

// The shared loading overlay as the boot scene places it: a persistent, hidden canvas above the
// game's screens with a dimmed backdrop, the "Loading" label and a row of four icons.
class LoadingOverlayLayout {
public:
    static constexpr int SortingOrder = 1000;
    static constexpr const char* IconOn = "LoadingIconOn";
    static constexpr const char* IconOff = "LoadingIconOff";

    static LoadingScreen& Create(engine::Engine& engine);
};
