#pragma once

namespace engine {
class Engine;
}

// The first scene: the persistent start-up objects, the catalogue with its loading overlay, the
// audio front, a splash and the loader of the loading scene.
class BootScene {
public:
    static void Build(engine::Engine& engine);

private:
    static void PersistentObjects(engine::Engine& engine);
    static void Splash(engine::Engine& engine);
};
