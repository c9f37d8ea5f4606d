#include "app/scenes/GameScenes.h"

#include "engine/core/Engine.h"
#include "foundation/app/scenes/BootScene.h"
#include "foundation/app/scenes/LoadingScene.h"
#include "foundation/app/scenes/PlaceholderScene.h"
#include "home/makeover/MakeoverScene.h"
#include "home/screen/HomeScene.h"

void GameScenes::Register(engine::Engine& engine) {
    engine::Engine* host = &engine;
    engine::SceneManager& scenes = engine.Scenes();
    scenes.AddToBuild(Boot, [host] { BootScene::Build(*host); });
    scenes.AddToBuild(Loading, [host] { LoadingScene::Build(*host); });
    scenes.AddToBuild(Main, [host] { HomeScene::Build(*host); });
    // The battle stands in until its screens are built.
    scenes.AddToBuild(Gameplay, [host] { PlaceholderScene::Build(*host, Gameplay); });
    scenes.AddToBuild(SelfCare, [host] { MakeoverScene::Build(*host); });
}
