#include "home/screen/HomeScene.h"

#include "battle/progression/PopupSeriesPK.h"
#include "engine/core/Engine.h"
#include "foundation/ui/SceneUi.h"
#include "foundation/ui/ButtonBinding.h"
#include "home/screen/HomeLook.h"
#include "home/screen/HomeScreenLayout.h"
#include "home/screen/MainManager.h"
#include "home/screen/Tutorial.h"
#include "home/screen/TutorialLayout.h"
#include "home/screen/TutorialSelfCare.h"

void HomeScene::Build(engine::Engine& engine) {
    // Canvases, back to front.
    engine::GameObject& homeCanvas = SceneUi::Canvas(engine, "HomeCanvas", HomeLook::HomeCanvasOrder);
    engine::GameObject& popupCanvas = SceneUi::Canvas(engine, "PopupCanvas", HomeLook::PopupCanvasOrder);
    engine::GameObject& tutorialCanvas = SceneUi::Canvas(engine, "TutorialCanvas", HomeLook::TutorialCanvasOrder);

    // Screens.
    const HomeScreenLayout home = HomeScreenLayout::Build(homeCanvas.GetTransform());

    // Popups, built hidden.
    PopupSeriesPK& seriesPicker = PopupSeriesPK::Build(popupCanvas.GetTransform());

    // Spotlights, switched off.
    const TutorialLayout spotlights = TutorialLayout::Build(tutorialCanvas.GetTransform());
    seriesPicker.tutorial = static_cast<engine::Component*>(spotlights.tutorial);

    // The controller.
    auto& manager = engine.CreateObject("MainManager").AddComponent<MainManager>();
    manager.Wire({
        .playBtn = home.playBtn,
        .duetBtn = home.duetBtn,
        .competitionBtn = home.competitionBtn,
        .selfCareBtn = home.selfCareBtn,
        .taskBtn = home.taskBtn,
        .questBtn = home.questBtn,
        .shopBtn = home.shopBtn,
        .selfCareGroup = home.selfCareGroup,
        .cheat = home.cheat,
        .popupSeriesPk = &seriesPicker,
        .tutorial = spotlights.tutorial,
        .tutorialSelfCare = spotlights.tutorialSelfCare,
    });

    // Buttons the home leaves to the scene: the series picker and the modes still to come.
    ButtonBinding::Bind(engine::WeakRef<engine::Button>(home.competitionBtn), seriesPicker, &PopupSeriesPK::ShowWithTutorial);
    for (engine::Button* soon : {home.duetBtn, home.taskBtn, home.questBtn, home.shopBtn}) {
        ButtonBinding::Bind(engine::WeakRef<engine::Button>(soon), manager, &MainManager::ComingSoon);
    }

    SceneUi::EventSystem(engine);
}
