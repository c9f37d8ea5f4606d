#pragma once

namespace engine {
class Engine;
}

// The loading scene (build index 1): the loading screen and its controller.
class LoadingScene {
public:
    static void Build(engine::Engine& engine);
};
