/*
 * Registers a builder for each scene under its build name: either the game's five scenes or the ad
 * sample alone. Boot also makes what outlasts it, the persistent canvas and the opponent search
 * screen, which Gameplay later fetches through AssetsManager.
 */
#include "app/scenes/GameScenes.h"

#include "ads/samples/AdSampleScene.h"
#include "battle/popups/LoadingPKMode.h"
#include "battle/scenes/GameplayScene.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "foundation/ui/PopupSettingsGamePlay.h"
#include "foundation/app/scenes/Widgets.h"
#include "foundation/ui/UIManager.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/app/scenes/BootScene.h"
#include "foundation/app/scenes/LoadingScene.h"
#include "home/makeover/MakeoverScene.h"
#include "home/screen/HomeScene.h"

// The in-game settings popup on the persistent interface canvas, above the screens.
void GameScenes::PersistentUi(engine::Engine& engine) {
    engine::GameObject& canvas = Widgets::Canvas(engine, "UIManager", UiSortingOrder);
    // Keeps the canvas and its UIManager when the boot scene gives way to the next one.
    engine.DontDestroyOnLoad(canvas);
    auto& ui = canvas.AddComponent<UIManager>();
    ui.Wire({.popupSettings = &PopupSettingsGamePlay::Build(canvas.GetTransform()),
             .popupProfile = {},
             .canvas = canvas.GetComponent<engine::Canvas>()});
}

void GameScenes::Register(engine::Engine& engine) {
    // The builders are stored and run after this call, so they copy this pointer; the engine must
    // outlive them.
    engine::Engine* host = &engine;
    engine::SceneManager& scenes = engine.Scenes();
    scenes.AddToBuild(Boot, [host] {
        const BootScene::Built boot = BootScene::Build(*host);
        // Stored with the boot assets, where the Gameplay builder below looks for it.
        boot.assets.loadingPKMode = &LoadingPKMode::Build(*host);
        PersistentUi(*host);
    });
    scenes.AddToBuild(Loading, [host] { LoadingScene::Build(*host); });
    scenes.AddToBuild(Main, [host] { HomeScene::Build(*host); });
    scenes.AddToBuild(Gameplay, [host] {
        // Without an AssetsManager the screen is null, and dynamic_cast turns null, or a screen of
        // another type, into a null findOpponent.
        BaseUI* screen = AssetsManager::HasInstance() ? AssetsManager::Instance().loadingPKMode.Get() : nullptr;
        GameplayScene::Build(*host, {.findOpponent = dynamic_cast<IFindOpponentScreen*>(screen)});
    });
    scenes.AddToBuild(SelfCare, [host] { MakeoverScene::Build(*host); });
}

void GameScenes::RegisterAdSample(engine::Engine& engine, bool scripted) {
    engine::Engine* host = &engine;
    NqToolKit::AdSampleScene::Deps deps;
    if (scripted) deps.script = NqToolKit::AdSampleScript::Standard();
    // deps is captured by copy, because the local one is gone by the time the scene is built.
    engine.Scenes().AddToBuild(AdSample, [host, deps] { NqToolKit::AdSampleScene::Build(*host, deps); });
}
