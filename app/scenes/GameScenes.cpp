#include "app/scenes/GameScenes.h"

#include "ads/samples/AdSampleScene.h"
#include "battle/popups/LoadingPKMode.h"
#include "battle/scenes/GameplayScene.h"
#include "engine/core/Engine.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/app/scenes/BootScene.h"
#include "foundation/app/scenes/LoadingScene.h"
#include "home/makeover/MakeoverScene.h"
#include "home/screen/HomeScene.h"

void GameScenes::Register(engine::Engine& engine) {
    engine::Engine* host = &engine;
    engine::SceneManager& scenes = engine.Scenes();
    scenes.AddToBuild(Boot, [host] {
        BootScene::Build(*host);
        AssetsManager::Instance().loadingPKMode = &LoadingPKMode::Build(*host);
    });
    scenes.AddToBuild(Loading, [host] { LoadingScene::Build(*host); });
    scenes.AddToBuild(Main, [host] { HomeScene::Build(*host); });
    scenes.AddToBuild(Gameplay, [host] {
        BaseUI* screen = AssetsManager::HasInstance() ? AssetsManager::Instance().loadingPKMode.Get() : nullptr;
        GameplayScene::Build(*host, {.findOpponent = dynamic_cast<IFindOpponentScreen*>(screen)});
    });
    scenes.AddToBuild(SelfCare, [host] { MakeoverScene::Build(*host); });
}

void GameScenes::RegisterAdSample(engine::Engine& engine, bool scripted) {
    engine::Engine* host = &engine;
    NqToolKit::AdSampleScene::Deps deps;
    if (scripted) deps.script = NqToolKit::AdSampleScript::Standard();
    engine.Scenes().AddToBuild(AdSample, [host, deps] { NqToolKit::AdSampleScene::Build(*host, deps); });
}
