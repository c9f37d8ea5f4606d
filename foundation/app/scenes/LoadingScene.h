#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class LoadingScreenController;

// The loading scene (build index 1): the loading screen and its controller.
class LoadingScene {
public:
    struct Built {
        engine::GameObject& screen;
        engine::GameObject& eventSystem;
        LoadingScreenController& controller;
    };

    static Built Build(engine::Engine& engine);
};
