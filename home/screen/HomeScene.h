#pragma once

namespace engine {
class Engine;
}

// The home scene "Main": the home screen with its buttons and upgrade panel, the series picker and
// the profile popup built hidden, the two first-run spotlights, the manager and the event system.
class HomeScene {
public:
    static constexpr const char* Name = "Main";

    static void Build(engine::Engine& engine);
};
