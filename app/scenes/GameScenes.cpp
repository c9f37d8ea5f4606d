#include "app/scenes/GameScenes.h"

#include "ads/samples/AdSampleScene.h"
#include "engine/core/Engine.h"
#include "foundation/app/scenes/BootScene.h"
#include "foundation/app/scenes/LoadingScene.h"
#include "foundation/app/scenes/PlaceholderScene.h"
#include "home/screen/HomeScene.h"

void GameScenes::Register(engine::Engine& engine) {
    engine::Engine* host = &engine;
    engine::SceneManager& scenes = engine.Scenes();
    scenes.AddToBuild(Boot, [host] { BootScene::Build(*host); });
    scenes.AddToBuild(Loading, [host] { LoadingScene::Build(*host); });
    scenes.AddToBuild(Main, [host] { HomeScene::Build(*host); });
    // The battle stands in until its screens are built.
    scenes.AddToBuild(Gameplay, [host] { PlaceholderScene::Build(*host, Gameplay); });
    // The makeover stands in until its screens are built.
    scenes.AddToBuild(SelfCare, [host] { PlaceholderScene::Build(*host, SelfCare); });
}

void GameScenes::RegisterAdSample(engine::Engine& engine, bool scripted) {
    engine::Engine* host = &engine;
    NqToolKit::AdSampleScene::Deps deps;
    if (scripted) deps.script = NqToolKit::AdSampleScript::Standard();
    engine.Scenes().AddToBuild(AdSample, [host, deps] { NqToolKit::AdSampleScene::Build(*host, deps); });
}
