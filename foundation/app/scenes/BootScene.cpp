/*
 * Creates the objects that the rest of the game relies on, then the splash, and finally the object
 * that starts loading. The singletons, the overlay and the toast exist before BeginLoading is
 * added, so code that runs from the loading scene on can find them. AssetsManager carries the
 * overlay's reference from here to later scenes.
 */
#include "foundation/app/scenes/BootScene.h"

#include "engine/core/Engine.h"
#include "foundation/app/AudioManager.h"
#include "foundation/app/BeginLoading.h"
#include "foundation/app/MainController.h"
#include "foundation/app/SceneChanger.h"
#include "foundation/app/scenes/Widgets.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/core/EventDispatcher.h"
#include "foundation/ui/LoadingScreen.h"
#include "foundation/ui/NotificationPopup.h"

// Each persistent object keeps itself across scene loads when it is created; the loader comes last, as
// it starts the loading scene at its creation.
BootScene::Built BootScene::Build(engine::Engine& engine) {
    engine::GameObject& main = engine.CreateObject("MainController");
    auto& controller = main.AddComponent<MainController>();
    // The console hangs under the main object and so lives and goes with it. It starts hidden, and
    // the controller gets its reference through Wire.
    engine::GameObject& console = engine.CreateObject("IngameDebugConsole", &main.GetTransform());
    console.SetActive(false);
    controller.Wire({._inGameDebugObj = &console});
    engine.CreateObject("SceneChanger").AddComponent<SceneChanger>();
    engine.CreateObject("EventDispatcher").AddComponent<EventDispatcher>();
    engine.CreateObject("AudioManager").AddComponent<AudioManager>();
    auto& assets = engine.CreateObject("AssetsManager").AddComponent<AssetsManager>();

    LoadingScreen& overlay = LoadingScreen::Build(engine);
    // PlaceholderScreen reaches the overlay through this field to lift it.
    assets.loadingScreen = &overlay;
    engine::GameObject& toastCanvas = Widgets::Canvas(engine, "NotificationCanvas", NotificationPopup::SortingOrder);
    NotificationPopup& toast = NotificationPopup::Build(toastCanvas.GetTransform());
    engine::GameObject& splash = Widgets::TitleCard(engine, "BootCanvas");
    engine::GameObject& eventSystem = Widgets::EventSystem(engine);

    engine.CreateObject("BeginLoading").AddComponent<BeginLoading>();
    return {controller, console, assets, overlay, toast, splash, eventSystem};
}
