#include "app/scenes/GameScenes.h"

#include "battle/popups/LoadingPKMode.h"
#include "battle/scenes/GameplayScene.h"
#include "engine/core/Engine.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/app/scenes/BootScene.h"
#include "foundation/app/scenes/LoadingScene.h"
#include "foundation/app/scenes/PlaceholderScene.h"

void GameScenes::Register(engine::Engine& engine) {
    engine::Engine* host = &engine;
    engine::SceneManager& scenes = engine.Scenes();
    scenes.AddToBuild(Boot, [host] {
        BootScene::Build(*host);
        AssetsManager::Instance().loadingPKMode = &LoadingPKMode::Build(*host);
    });
    scenes.AddToBuild(Loading, [host] { LoadingScene::Build(*host); });
    // The home stands in until its screens are built.
    scenes.AddToBuild(Main, [host] { PlaceholderScene::Build(*host, Main); });
    scenes.AddToBuild(Gameplay, [host] {
        BaseUI* screen = AssetsManager::HasInstance() ? AssetsManager::Instance().loadingPKMode.Get() : nullptr;
        GameplayScene::Build(*host, {.findOpponent = dynamic_cast<IFindOpponentScreen*>(screen)});
    });
    // The makeover stands in until its screens are built.
    scenes.AddToBuild(SelfCare, [host] { PlaceholderScene::Build(*host, SelfCare); });
}
