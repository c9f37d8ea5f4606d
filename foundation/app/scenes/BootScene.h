#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class AssetsManager;
class LoadingScreen;
class MainController;

// The first scene: the persistent start-up objects, the catalogue with its loading overlay, the
// audio front, a splash and the loader of the loading scene.
class BootScene {
public:
    struct Built {
        MainController& controller;
        engine::GameObject& console;
        AssetsManager& assets;
        LoadingScreen& overlay;
        engine::GameObject& splash;
        engine::GameObject& eventSystem;
    };

    static Built Build(engine::Engine& engine);
};
