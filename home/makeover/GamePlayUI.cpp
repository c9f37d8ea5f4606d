/*
 * Connects the makeover screen's buttons to its popups, the doll and the way out. OnCreate binds
 * the buttons and gives the photo popup its screenshot controller; Start then sets the opening
 * view and begins the countdown that withdraws the reset button. Leaving and taking a photo both
 * pass through an interstitial and go on in its callback, so the code there must cope with a
 * screen that may be gone by then. Popups and buttons are weak references, and an unset one is
 * skipped.
 */
#include "home/makeover/GamePlayUI.h"

#include "battle/progression/GameCalls.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "foundation/app/ISceneChanger.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/core/DelayCall.h"
#include "foundation/ui/ButtonBinding.h"
#include "foundation/ui/LoadingScreen.h"
#include "home/makeover/DollScreenshot.h"
#include "home/makeover/PopupGift.h"
#include "home/makeover/PopupInventory.h"
#include "home/makeover/PopupScreenShot.h"
#include "home/makeover/SelfCareDollController.h"

namespace SelfCare {

void GamePlayUI::OnCreate() {
    ButtonBinding::Bind(homeBtn, *this, &GamePlayUI::LoadHomeScene);
    ButtonBinding::Bind(giftBtn, *this, &GamePlayUI::OpenGift);
    ButtonBinding::Bind(takePhotoBtn, *this, &GamePlayUI::OnPhotoClick);
    ButtonBinding::Bind(setDefaultBtn, *this, &GamePlayUI::SetDefault);
    // Init takes both by reference, so it runs only when the popup and the screenshot controller
    // are wired.
    if (PopupScreenShot* popup = popupScreenShot.Get(); popup && screenshotController) {
        popup->Init(*this, *screenshotController);
    }
}

void GamePlayUI::Start() {
    if (PopupScreenShot* popup = popupScreenShot.Get()) popup->GetGameObject().SetActive(false);
    if (PopupInventory* inventory = inventoryPanel.Get()) inventory->GetGameObject().SetActive(true);
    GameCalls::ForceBanner();
    if (engine::Button* reset = setDefaultBtn.Get()) {
        engine::Tweens::PunchScale(reset->GetTransform(), {0.1f, 0.1f, 0.1f}, 2.0f, 1, 0.3f)->SetEase(engine::Ease::InBounce);
    }
    // The reset stays on offer for 3 s from here, then WithdrawReset shrinks it over 0.3 s and
    // switches it off.
    Invoke(&GamePlayUI::WithdrawReset, ResetOfferSeconds);
}

void GamePlayUI::WithdrawReset() {
    engine::Button* reset = setDefaultBtn.Get();
    if (!reset) return;
    // Any punch still running works on the same scale and would fight the shrink.
    engine::Tweens::Kill(reset->GetTransform());
    // Gone for the rest of the visit once it has shrunk: nothing is left to press.
    engine::Tweens::Scale(reset->GetTransform(), 0.0f, ResetShrinkSeconds)->SetOwner(*this).OnComplete([this, reset] {
        reset->GetGameObject().SetActive(false);
        // A photo taken later must not bring it back.
        if (ScreenshotController* shots = screenshotController.Get()) {
            std::erase_if(shots->listHideGO, [reset](const engine::WeakRef<engine::GameObject>& listed) {
                return listed.Get() == &reset->GetGameObject();
            });
        }
    });
}

void GamePlayUI::OpenGift() {
    if (PopupGift* gift = popupGift.Get()) gift->Show(false);
}

void GamePlayUI::LoadHomeScene() {
    // A second press while home loads would close the visit twice and load home again.
    if (ISceneChanger::LeavePending()) return;
    // Marked before the interstitial rather than in its callback, so the check above already holds
    // while the interstitial is up.
    ISceneChanger::MarkLeaving();
    GameCalls::LevelEndWin();
    GameCalls::Click();
    GameCalls::Interstitial("inter_selfcare_home", [] {
        // Without an assets manager or an overlay the pointer is null, and the way home goes on
        // uncovered.
        LoadingScreen* overlay = AssetsManager::HasInstance() ? AssetsManager::Instance().loadingScreen.Get() : nullptr;
        if (overlay) overlay->Show(false);
        // The overlay is hidden only after the scene change has begun, so it is held weakly and
        // checked again before Hide.
        engine::WeakRef<LoadingScreen> held(overlay);
        // The makeover is gone once home loads; both steps are delayed calls of the run.
        DelayCall::Call(HomeLoadDelay, [] { ISceneChanger::Load("Main"); });
        // Both delays count from the same moment: the load begins at 0.5 s and the overlay hides
        // at 2 s, so it covers the first 1.5 s of the change.
        DelayCall::Call(HomeOverlaySeconds, [held] {
            if (LoadingScreen* shown = held.Get()) shown->Hide();
        });
    });
}

void GamePlayUI::OnPhotoClick() {
    GameCalls::Click();
    GameCalls::Event("makeover_photo_click");
    // The weak reference lets the callback come after the screen has gone; no photo view opens
    // then.
    GameCalls::Interstitial("inter_selfcare_photo", [self = engine::WeakRef<GamePlayUI>(this)] {
        if (GamePlayUI* screen = self.Get()) screen->ShowScreenShot();
    });
}

void GamePlayUI::ShowScreenShot() {
    if (PopupScreenShot* popup = popupScreenShot.Get()) popup->Active();
    // Start is called by hand so that the photo doll is dressed again for this photo; its own
    // start may lie before the latest outfit change.
    if (DollScreenshot* photoDoll = dollScreenshot.Get()) photoDoll->Start();
    if (PopupInventory* inventory = inventoryPanel.Get()) inventory->Hide();
}

void GamePlayUI::ShowInventory() {
    if (PopupInventory* inventory = inventoryPanel.Get()) inventory->Show(false);
}

void GamePlayUI::SetDefault() {
    // The assets manager returns to its defaults first, so the controller's Start and OnReset run
    // after that change. Without a manager the controller is still restarted.
    if (AssetsManager::HasInstance()) AssetsManager::Instance().SetDefault();
    if (SelfCareDollController* controller = SelfCareDollController::Instance()) {
        controller->Start();
        controller->OnReset();
    }
}

}  // namespace SelfCare
