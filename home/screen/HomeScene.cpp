/*
 * Assembles the home scene by creating its objects and handing their pointers to the controllers.
 * Layout builders run first and return the pieces. The controllers are then wired with those
 * pieces, and the remaining buttons are bound last. Several controllers share the same pieces: the
 * makeover button goes to both Upgrader and MainManager, and the spotlights also go to more than
 * one. A new control therefore needs a place in a layout before it can be wired here.
 */
#include "home/screen/HomeScene.h"

#include "battle/doll/MixAndMatchDollSelfCare.h"
#include "battle/popups/AvatarBoard.h"
#include "battle/progression/PopupSeriesPK.h"
#include "engine/core/Engine.h"
#include "foundation/app/scenes/SceneWiring.h"
#include "foundation/app/scenes/Widgets.h"
#include "foundation/ui/ButtonBinding.h"
#include "home/makeover/MakeoverDoll.h"
#include "home/screen/AvatarGroup.h"
#include "home/screen/HomeEffectPools.h"
#include "home/screen/HomeLook.h"
#include "home/screen/HomeScreenLayout.h"
#include "home/screen/MainManager.h"
#include "home/screen/PopupInfoUpgrade.h"
#include "home/screen/PopupProfile.h"
#include "home/screen/SelfCareEffectDoll.h"
#include "home/screen/Tutorial.h"
#include "home/screen/TutorialLayout.h"
#include "home/screen/TutorialSelfCare.h"
#include "home/screen/UpgradePanelLayout.h"
#include "home/screen/Upgrader.h"

namespace {

// The player's doll on the home, in the saved outfit.
engine::Transform& HomeDoll(engine::Transform& screen) {
    // MakeoverDoll supplies the doll, and only its size and position are set here, from DollBox.
    SelfCare::MixAndMatchDollSelfCare& doll = SelfCare::MakeoverDoll::Make("HomeDoll", screen);
    // The cast is to a reference, so a doll without a RectTransform throws std::bad_cast here
    // instead of giving a null pointer.
    auto& rect = dynamic_cast<engine::RectTransform&>(doll.GetTransform());
    rect.SetSizeDelta(HomeLook::DollBox.size);
    rect.SetAnchoredPosition(HomeLook::DollBox.position);
    engine::GameObject& object = doll.GetGameObject();
    // The doll is switched off while AvatarBoard is added and wired, so the board first becomes
    // active with its doll and isPlayer already set.
    object.SetActive(false);
    object.AddComponent<AvatarBoard>().Wire({.mixAndMatch = &doll, .isPlayer = true});
    object.SetActive(true);
    return rect;
}

}  // namespace

// The order follows the data: canvases give parents to the screens and popups, the upgrade panel
// needs the doll, and the controllers need all of these. Moving a controller above its pieces
// would leave it nothing to be wired with.
void HomeScene::Build(engine::Engine& engine) {
    // Canvases, back to front.
    engine::GameObject& homeCanvas = Widgets::Canvas(engine, "HomeCanvas", HomeLook::HomeCanvasOrder);
    // This canvas has order 5, between the home at 0 and the popups at 10, while the other
    // spotlight canvas has order 20.
    engine::GameObject& makeoverTutorialCanvas =
        Widgets::Canvas(engine, "MakeoverTutorialCanvas", HomeLook::MakeoverTutorialCanvasOrder);
    engine::GameObject& popupCanvas = Widgets::Canvas(engine, "PopupCanvas", HomeLook::PopupCanvasOrder);
    engine::GameObject& tutorialCanvas = Widgets::Canvas(engine, "TutorialCanvas", HomeLook::TutorialCanvasOrder);

    // Screens: the home with its doll and upgrade panel, and the effect pools over it.
    const HomeScreenLayout home = HomeScreenLayout::Build(homeCanvas.GetTransform());
    // The doll is parented to the home screen and not to the canvas, so it belongs to that page.
    // The upgrade panel takes it as an argument and must be built after it.
    engine::Transform& doll = HomeDoll(*home.screen);
    const UpgradePanelLayout upgrades = UpgradePanelLayout::Build(*home.screen, doll);
    HomeEffectPools::Build(homeCanvas.GetTransform());

    // Popups, built hidden.
    PopupSeriesPK& seriesPicker = PopupSeriesPK::Build(popupCanvas.GetTransform());
    PopupInfoUpgrade& info = PopupInfoUpgrade::Build(popupCanvas.GetTransform());
    PopupProfile& profile = PopupProfile::Build(popupCanvas.GetTransform());

    // Spotlights, switched off.
    const TutorialLayout spotlights = TutorialLayout::Build(tutorialCanvas.GetTransform(), makeoverTutorialCanvas.GetTransform());

    // The controllers.
    seriesPicker.Wire({.tutorial = static_cast<engine::Component*>(spotlights.tutorial)});
    // The component sits on the profile button's own object. The avatar picture is left out of the
    // list, so that reference stays empty.
    home.profileBtn->GetGameObject().AddComponent<AvatarGroup>().Wire({
        .profileBtn = home.profileBtn,
        .popupProfile = &profile,
    });
    // Designated initializers must follow the order in which the fields are declared, so a new
    // entry has to go in the matching place.
    SceneWiring::AddWired<HomeScreen::Upgrader>(engine, "Upgrader", {
        .upgradeBodyPrice = upgrades.body.price,
        .skinCarePrice = upgrades.face.price,
        .upgradeBodyPercent = upgrades.body.percent,
        .skinCarePercent = upgrades.face.percent,
        .upgradeBodyLevel = upgrades.body.level,
        .skinCareLevel = upgrades.face.level,
        .upgradeBodyBtn = upgrades.body.coinButton,
        .skinCareBtn = upgrades.face.coinButton,
        .upgradeBodyAdsBtn = upgrades.body.videoButton,
        .skinCareAdsBtn = upgrades.face.videoButton,
        .skinCareGroupBtn = upgrades.face.group,
        .upgradeBodyGroup = upgrades.body.group,
        .skinCareChatPosition = upgrades.face.chat,
        .bodyChatPosition = upgrades.body.chat,
        .selfCareBtn = home.selfCareBtn,
        .bodyPosition = upgrades.body.textOrigin,
        .facePosition = upgrades.face.textOrigin,
        .popupInfoUpgrade = &info,
        .infoButton = upgrades.infoButton,
        .selfCareEffectDoll = upgrades.effects,
        .tutorialSelfCare = spotlights.tutorialSelfCare,
    });
    // The reference to the manager is kept because the loop below binds buttons to it.
    auto& manager = SceneWiring::AddWired<MainManager>(engine, "MainManager", {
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
    // Only buttons without a mode of their own belong in this list. MainManager binds play and
    // makeover itself, AvatarGroup binds the profile button, and the series button is bound just
    // above.
    for (engine::Button* soon : {home.duetBtn, home.taskBtn, home.questBtn, home.shopBtn}) {
        ButtonBinding::Bind(engine::WeakRef<engine::Button>(soon), manager, &MainManager::ComingSoon);
    }

    Widgets::EventSystem(engine);
}
