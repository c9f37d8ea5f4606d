#include "foundation/app/scenes/PlaceholderScene.h"

#include "engine/core/Engine.h"
#include "engine/ui/Label.h"
#include "foundation/ui/SceneUi.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/core/DelayCall.h"
#include "foundation/ui/LoadingScreen.h"

void PlaceholderScene::Build(engine::Engine& engine, const std::string& name) {
    engine::GameObject& canvas = SceneUi::Canvas(engine, name + "Canvas");
    SceneUi::Backdrop("Background", canvas.GetTransform(), {0.93f, 0.9f, 0.97f});
    SceneUi::Text("SceneName", canvas.GetTransform(), name, {0, 0}, 96).color = {0.25f, 0.15f, 0.4f};
    canvas.AddComponent<PlaceholderScreen>();
    SceneUi::EventSystem(engine);
}

void PlaceholderScreen::Start() {
    if (!AssetsManager::HasInstance()) return;
    engine::WeakRef<LoadingScreen> overlay = AssetsManager::Instance().loadingScreen;
    if (LoadingScreen* shown = overlay.Get()) shown->Show(false);
    DelayCall::Call(OverlaySeconds, [overlay] {
        if (LoadingScreen* hidden = overlay.Get()) hidden->Hide();
    });
}
