#include "foundation/app/scenes/BootScene.h"

#include "engine/core/Engine.h"
#include "engine/ui/Label.h"
#include "foundation/app/AudioManager.h"
#include "foundation/app/BeginLoading.h"
#include "foundation/app/MainController.h"
#include "foundation/app/SceneChanger.h"
#include "foundation/app/scenes/LoadingOverlayLayout.h"
#include "foundation/app/scenes/SceneUi.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/core/EventDispatcher.h"
#include "foundation/ui/LoadingScreen.h"

void BootScene::Build(engine::Engine& engine) {
    PersistentObjects(engine);
    Splash(engine);
    SceneUi::EventSystem(engine);
    engine.CreateObject("BeginLoading").AddComponent<BeginLoading>();
}

// Each keeps itself across scene loads when it is created.
void BootScene::PersistentObjects(engine::Engine& engine) {
    engine::GameObject& main = engine.CreateObject("MainController");
    auto& controller = main.AddComponent<MainController>();
    engine::GameObject& console = engine.CreateObject("IngameDebugConsole", &main.GetTransform());
    console.SetActive(false);
    controller._inGameDebugObj = &console;
    engine.CreateObject("SceneChanger").AddComponent<SceneChanger>();
    engine.CreateObject("EventDispatcher").AddComponent<EventDispatcher>();
    engine.CreateObject("AudioManager").AddComponent<AudioManager>();
    auto& assets = engine.CreateObject("AssetsManager").AddComponent<AssetsManager>();
    assets.loadingScreen = &LoadingOverlayLayout::Create(engine);
}

void BootScene::Splash(engine::Engine& engine) {
    engine::GameObject& canvas = SceneUi::Canvas(engine, "BootCanvas");
    SceneUi::Backdrop("Background", canvas.GetTransform(), {0.96f, 0.78f, 0.86f});
    SceneUi::Text("Title", canvas.GetTransform(), "Vestique", {0, 200}, 96).color = {0.45f, 0.1f, 0.35f};
}
