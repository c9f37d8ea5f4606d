#pragma once

namespace engine {
class Engine;
}

// The build's scene list: "Boot" (0), "Loading" (1), "Main" (2), then "Gameplay" and "SelfCare".
class GameScenes {
public:
    static constexpr const char* Boot = "Boot";
    static constexpr const char* Loading = "Loading";
    static constexpr const char* Main = "Main";
    static constexpr const char* Gameplay = "Gameplay";
    static constexpr const char* SelfCare = "SelfCare";
    static constexpr const char* AdSample = "AdSample";

    // Above the game's screens and the find-opponent screen, below the loading overlay.
    static constexpr int UiSortingOrder = 950;

    static void Register(engine::Engine& engine);
    static void PersistentUi(engine::Engine& engine);
    // The ad sample alone, at build index 0; scripted, it plays its own controls and ends the run.
    static void RegisterAdSample(engine::Engine& engine, bool scripted);
};
