#include "foundation/app/scenes/GameScenes.h"

#include "engine/core/Engine.h"
#include "foundation/app/scenes/BootScene.h"
#include "foundation/app/scenes/LoadingScene.h"
#include "foundation/app/scenes/PlaceholderScene.h"

void GameScenes::Register(engine::Engine& engine) {
    engine::Engine* host = &engine;
    engine::SceneManager& scenes = engine.Scenes();
    scenes.AddToBuild(Boot, [host] { BootScene::Build(*host); });
    scenes.AddToBuild(Loading, [host] { LoadingScene::Build(*host); });
    // The home, the battle and the makeover stand in until their screens are built.
    for (const char* name : {Main, Gameplay, SelfCare}) {
        scenes.AddToBuild(name, [host, name] { PlaceholderScene::Build(*host, name); });
    }
}
