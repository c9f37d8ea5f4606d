/*
 * Builds the sample scene in one call: a canvas with backdrop and title, the two native-ad panels
 * and the hand controls under it, and the debug panel and event system as objects outside that
 * canvas. Placements and animation names are set on the panels after they are built. The script
 * player comes last because it needs the finished debug panel and hand controls to aim its taps
 * at.
 */
#include "ads/samples/AdSampleScene.h"

#include "ads/samples/TestAds.h"
#include "ads/views/AdViewParts.h"
#include "ads/views/nqtoolkit/NativeAdPanel.h"
#include "ads/views/rkmobileads/NativeAdPanel.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace NqToolKit {

namespace {

constexpr float kTitleWidth = 1000;

engine::GameObject& MakeCanvas(engine::Engine& engine, const AdSampleLook& look) {
    engine::GameObject& canvas = engine.CreateObject<engine::RectTransform>("AdSampleCanvas");
    canvas.AddComponent<engine::Canvas>().sortingOrder = AdSampleLook::CANVAS_SORTING_ORDER;
    auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
    scaler.referenceResolution = AdSampleLook::REFERENCE;
    scaler.matchWidthOrHeight = 0.5f;
    engine::RectTransform& backdrop = AdViewParts::Rect("Background", canvas.GetTransform(), {}, {});
    backdrop.StretchToParent();
    backdrop.GetGameObject().AddComponent<engine::Image>().color = look.backdrop;
    // The title box is twice the font size high, so the default font of 40 gives a box of 1000 by
    // 80 canvas units.
    AdViewParts::Text("Title", canvas.GetTransform(), {kTitleWidth, static_cast<float>(look.titleFont) * 2},
                      look.titlePosition, look.titleFont, look.titleInk)
        .SetText("Ad sample: simulated networks");
    return canvas;
}

}  // namespace

AdSampleScene::Built AdSampleScene::Build(engine::Engine& engine, const Deps& deps) {
    // Canvases, back to front.
    engine::GameObject& canvas = MakeCanvas(engine, deps.look);
    engine::Transform& screen = canvas.GetTransform();

    // Screens.
    NativeAdPanel& toolkitPanel = NativeAdPanel::Build(screen, deps.look.toolkitPanel);
    RkMobileAds::NativeAdPanel& gamePanel = RkMobileAds::NativeAdPanel::Build(screen, deps.look.gamePanel);
    Implementation& sample = Implementation::Build(screen, deps.look.controls);
    TestAds& testAds = TestAds::Build(engine);

    // Wiring.
    toolkitPanel.AdsPosition = TOOLKIT_PANEL_PLACEMENT;
    toolkitPanel.ListAnim = {"NativeIn", "NativePop"};
    gamePanel.AdsPosition = GAME_PANEL_PLACEMENT;
    gamePanel.ListAnim = {"NativeIn"};

    // Event system.
    engine.CreateObject("EventSystem").AddComponent<engine::EventSystem>();

    // Stays null when no steps were given, so a caller must test Built::script before using it;
    // the other four pointers are always set.
    AdSampleScript* script = nullptr;
    if (!deps.script.empty()) {
        script = &engine.CreateObject("AdSampleScript").AddComponent<AdSampleScript>();
        script->steps = deps.script;
        // Both are held as weak references: the script does not keep the panel or the controls
        // alive, and it tests each one again when it uses it.
        script->panel = testAds;
        script->sample = sample;
    }
    return {&toolkitPanel, &gamePanel, &sample, &testAds, script};
}

}  // namespace NqToolKit
