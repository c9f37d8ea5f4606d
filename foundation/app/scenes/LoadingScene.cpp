#include "foundation/app/scenes/LoadingScene.h"

#include "engine/core/Engine.h"
#include "engine/ui/Label.h"
#include "foundation/app/LoadingScreenController.h"
#include "foundation/app/scenes/SceneUi.h"

void LoadingScene::Build(engine::Engine& engine) {
    engine::GameObject& canvas = SceneUi::Canvas(engine, "LoadingCanvas");
    SceneUi::Backdrop("Background", canvas.GetTransform(), {0.96f, 0.78f, 0.86f});
    SceneUi::Text("Title", canvas.GetTransform(), "Vestique", {0, 200}, 96).color = {0.45f, 0.1f, 0.35f};
    SceneUi::Text("Hint", canvas.GetTransform(), "Getting the runway ready", {0, -700}, 40).color = {0.3f, 0.1f, 0.25f};
    SceneUi::EventSystem(engine);
    engine.CreateObject("LoadingScreenController").AddComponent<LoadingScreenController>();
}
