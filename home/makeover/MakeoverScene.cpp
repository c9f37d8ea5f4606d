/*
 * Builds the whole makeover scene in code: camera, two canvases, the stage with its doll and
 * wardrobe, the hidden popups, and the controllers that join them. Construction runs from the
 * pieces to their users, because the later wiring takes pointers to objects made earlier.
 * GamePlayUI is wired near the end, when the buttons, panel, popups and screenshot objects it
 * needs all exist.
 */
#include "home/makeover/MakeoverScene.h"

#include <utility>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "foundation/app/ScreenshotController.h"
#include "foundation/app/scenes/SceneWiring.h"
#include "foundation/app/scenes/Widgets.h"
#include "foundation/save/CoinGroup.h"
#include "home/makeover/DollScreenshot.h"
#include "home/makeover/GamePlayUI.h"
#include "home/makeover/InventoryGridAdapter.h"
#include "home/makeover/MakeoverDoll.h"
#include "home/makeover/MakeoverLook.h"
#include "home/makeover/PopupGift.h"
#include "home/makeover/PopupInventory.h"
#include "home/makeover/PopupScreenShot.h"
#include "home/makeover/SelfCareDollController.h"

namespace {

using Look = MakeoverLook;

// Carries the screen's buttons from Buttons to Build, which uses them twice: in the screenshot's
// hide list and in GamePlayUI's wiring.
struct ScreenButtons {
    engine::Button* home;
    engine::Button* gift;
    engine::Button* photo;
    engine::Button* reset;
};

// The values are matched to the fields by position and share one type, so swapping two lines would
// still compile but would connect the wrong buttons.
ScreenButtons Buttons(engine::Transform& canvas) {
    return {&Widgets::Button("HomeButton", canvas, Look::HomeBox, Look::Home, "Home"),
            &Widgets::Button("GiftButton", canvas, Look::GiftBox, Look::Coin, "Coins"),
            &Widgets::Button("TakePhotoButton", canvas, Look::PhotoBox, Look::Photo, "Photo"),
            &Widgets::Button("SetDefaultButton", canvas, Look::ResetBox, Look::Reset, "Reset")};
}

}  // namespace

void MakeoverScene::Build(engine::Engine& engine) {
    engine::GameObject& cameraObject = engine.CreateObject("Main Camera");
    cameraObject.SetTag(engine::Camera::kMainCameraTag);
    cameraObject.AddComponent<engine::Camera>().SetBackgroundColor(Look::Background);

    // Canvases, back to front.
    engine::GameObject& screenCanvas = Widgets::Canvas(engine, "MakeoverCanvas", Look::ScreenCanvasOrder);
    // Order 10 against the screen's 0 keeps the popups above the stage and the wardrobe.
    engine::GameObject& popupCanvas = Widgets::Canvas(engine, "PopupCanvas", Look::PopupCanvasOrder);

    // Screens: the stage with the doll, the buttons, the wardrobe panel.
    engine::Transform& screen = screenCanvas.GetTransform();
    Widgets::Picture("Background", screen, {{0, 0}, {1080, 1920}}, Look::Background).SetPicture("");
    const SelfCare::MakeoverDoll::Parts doll = SelfCare::MakeoverDoll::Build(screen);
    const ScreenButtons buttons = Buttons(screen);
    CoinGroup& coins = CounterWidgets::Coins(screen, Look::Coins);
    const SelfCare::PopupInventory::Parts inventory = SelfCare::PopupInventory::Build(screen);

    // Popups, built hidden.
    const SelfCare::PopupScreenShot::Parts photo = SelfCare::PopupScreenShot::Build(popupCanvas.GetTransform());
    SelfCare::PopupGift& gift = SelfCare::PopupGift::Build(popupCanvas.GetTransform());

    // The controllers.
    for (SelfCare::InventoryGridAdapter* grid : inventory.grids) doll.controller->gridAdapters.emplace_back(grid);
    auto& shots = engine.CreateObject("ScreenshotController").AddComponent<ScreenshotController>();
    std::vector<engine::WeakRef<engine::GameObject>> hidden;
    // With the coin counter and the popup's buttons below, the list comes to 4 + 1 + 3 = 8
    // objects.
    for (engine::Button* button : {buttons.home, buttons.gift, buttons.photo, buttons.reset}) {
        hidden.emplace_back(&button->GetGameObject());
    }
    hidden.emplace_back(&coins.GetGameObject());
    // The post is photographed without the photo popup's own buttons.
    for (const auto* own : {&photo.popup->hideButton, &photo.popup->screenShotBtn, &photo.popup->shareBtn}) {
        // The popup's button references are followed without a check, which relies on
        // PopupScreenShot::Build having filled them in above.
        hidden.emplace_back(&(*own)->GetGameObject());
    }
    // The list is moved into the controller, so hidden must not be read after this line.
    shots.Wire({.listHideGO = std::move(hidden)});
    SceneWiring::AddWired<SelfCare::GamePlayUI>(engine, "GamePlayUI", {
        .takePhotoBtn = buttons.photo,
        .homeBtn = buttons.home,
        .giftBtn = buttons.gift,
        .setDefaultBtn = buttons.reset,
        .inventoryPanel = inventory.panel,
        .popupScreenShot = photo.popup,
        .popupGift = &gift,
        .screenshotController = &shots,
        .dollScreenshot = photo.dollScreenshot,
    });

    Widgets::EventSystem(engine);
}
