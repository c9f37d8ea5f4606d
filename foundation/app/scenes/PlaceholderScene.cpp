/*
 * Fills an unbuilt scene with a coloured canvas showing its name, and has a component take the
 * loading overlay away after a short delay.
 */
#include "foundation/app/scenes/PlaceholderScene.h"

#include "engine/core/Engine.h"
#include "engine/ui/Label.h"
#include "foundation/app/scenes/Widgets.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/core/DelayCall.h"
#include "foundation/ui/LoadingScreen.h"

void PlaceholderScene::Build(engine::Engine& engine, const std::string& name) {
    engine::GameObject& canvas = Widgets::Canvas(engine, name + "Canvas");
    Widgets::Backdrop("Background", canvas.GetTransform(), {0.93f, 0.9f, 0.97f});
    Widgets::Line("SceneName", canvas.GetTransform(), name, {0, 0}, 96, {0.25f, 0.15f, 0.4f}, Widgets::WideLine);
    canvas.AddComponent<PlaceholderScreen>();
    Widgets::EventSystem(engine);
}

void PlaceholderScreen::Start() {
    // Without an AssetsManager there is no overlay to lift.
    if (!AssetsManager::HasInstance()) return;
    engine::WeakRef<LoadingScreen> overlay = AssetsManager::Instance().loadingScreen;
    if (LoadingScreen* shown = overlay.Get()) shown->Show(false);
    // The delayed call holds a weak reference and not this component, so either may be destroyed
    // within the 1.2 seconds.
    DelayCall::Call(OverlaySeconds, [overlay] {
        if (LoadingScreen* hidden = overlay.Get()) hidden->Hide();
    });
}
