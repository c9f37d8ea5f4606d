#include "foundation/app/scenes/LoadingScene.h"

#include "engine/core/Engine.h"
#include "engine/ui/Label.h"
#include "foundation/app/LoadingScreenController.h"
#include "foundation/ui/SceneUi.h"

LoadingScene::Built LoadingScene::Build(engine::Engine& engine) {
    engine::GameObject& screen = SceneUi::TitleCard(engine, "LoadingCanvas");
    SceneUi::Text("Hint", screen.GetTransform(), "Getting the runway ready", {0, -700}, 40).color = SceneUi::HintInk;
    engine::GameObject& eventSystem = SceneUi::EventSystem(engine);
    auto& controller = engine.CreateObject("LoadingScreenController").AddComponent<LoadingScreenController>();
    return {screen, eventSystem, controller};
}
