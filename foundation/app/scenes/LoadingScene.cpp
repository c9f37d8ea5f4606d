/*
 * Builds the title card with a hint line, an event system and the loading controller. The
 * controller is created last, when the screen is already in place.
 */
#include "foundation/app/scenes/LoadingScene.h"

#include "engine/core/Engine.h"
#include "engine/ui/Label.h"
#include "foundation/app/LoadingScreenController.h"
#include "foundation/app/scenes/Widgets.h"

LoadingScene::Built LoadingScene::Build(engine::Engine& engine) {
    engine::GameObject& screen = Widgets::TitleCard(engine, "LoadingCanvas");
    Widgets::Line("Hint", screen.GetTransform(), "Getting the runway ready", {0, -700}, 40, Widgets::HintInk,
            Widgets::WideLine);
    engine::GameObject& eventSystem = Widgets::EventSystem(engine);
    auto& controller = engine.CreateObject("LoadingScreenController").AddComponent<LoadingScreenController>();
    return {screen, eventSystem, controller};
}
