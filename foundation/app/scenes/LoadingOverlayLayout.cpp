/*
 * Builds the loading overlay on a canvas of its own and fills in the LoadingScreen component's
 * label, icons and sprite lists. The canvas is kept across scene loads and is handed back
 * inactive, so whoever shows the overlay must activate it.
 */
#include "foundation/app/scenes/LoadingOverlayLayout.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/view/UiView.h"
#include "foundation/app/scenes/SceneUi.h"
#include "foundation/ui/LoadingScreen.h"

namespace {
constexpr int kIcons = 4;
constexpr float kIconSize = 90;
constexpr float kIconStep = 130;
constexpr float kIconsY = -120;
}  // namespace

LoadingScreen& LoadingOverlayLayout::Create(engine::Engine& engine) {
    engine::GameObject& canvas = SceneUi::Canvas(engine, "LoadingScreen", SortingOrder);
    engine.DontDestroyOnLoad(canvas);
    canvas.AddComponent<engine::UiView>();
    SceneUi::Backdrop("Backdrop", canvas.GetTransform(), {0.1f, 0.05f, 0.12f, 1.0f});
    auto& overlay = canvas.AddComponent<LoadingScreen>();
    overlay.loadingText = &SceneUi::Text("LoadingText", canvas.GetTransform(), "Loading", {0, 60}, 64);
    for (int index = 0; index < kIcons; ++index) {
        engine::RectTransform& rect = SceneUi::Rect("Icon" + std::to_string(index), canvas.GetTransform(),
                                                    {kIconSize, kIconSize});
        // The 1.5 is half of kIcons - 1 and centres the row: the four icons stand at -195, -65, 65
        // and 195. Another kIcons needs another offset.
        rect.SetAnchoredPosition({(static_cast<float>(index) - 1.5f) * kIconStep, kIconsY});
        auto& icon = rect.GetGameObject().AddComponent<engine::Image>();
        icon.raycastTarget = false;
        icon.SetPicture(IconOff, {kIconSize, kIconSize});
        // The three lists grow together, so one index means the same icon in all of them.
        overlay.icons.emplace_back(&icon);
        overlay.spritesOn.push_back({IconOn});
        overlay.spritesOff.push_back({IconOff});
    }
    canvas.SetActive(false);
    return overlay;
}
