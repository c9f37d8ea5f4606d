/*
 * Runs the photo popup from opening to saving or sharing. Active fills in the post, clears the
 * ready flag and starts the flash; when the flash has faded, Capture asks the screenshot
 * controller for a photo, and PhotoWritten decides whether one really arrived. TakePhoto and Share
 * do nothing with the photo until that flag is set. Init has to supply the controller before
 * Active, or no capture takes place.
 */
#include "home/makeover/PopupScreenShot.h"

#include <filesystem>

#include "battle/progression/GameCalls.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/UiTweens.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/core/EnumInfo.h"
#include "foundation/save/PlayerPrefsData.h"
#include "foundation/ui/ButtonBinding.h"
#include "home/makeover/GamePlayUI.h"

namespace SelfCare {

void PopupScreenShot::Init(GamePlayUI& gamePlayUI, ScreenshotController& screenshotController) {
    _gamePlayUI = &gamePlayUI;
    _screenshotController = &screenshotController;
}

void PopupScreenShot::Start() {
    ButtonBinding::Bind(hideButton, *this, &PopupScreenShot::CloseToWardrobe);
    ButtonBinding::Bind(screenShotBtn, *this, &PopupScreenShot::TakePhoto);
    ButtonBinding::Bind(shareBtn, *this, &PopupScreenShot::Share);
}

void PopupScreenShot::CloseToWardrobe() {
    GameCalls::Click();
    Inactive();
    if (GamePlayUI* screen = _gamePlayUI.Get()) screen->ShowInventory();
}

void PopupScreenShot::Active() {
    GameCalls::Sound("Takephoto_sfx");
    if (engine::Label* share = shareAmountTMP.Get()) {
        share->SetText("<sprite name=share> " + std::to_string(engine::Random::Range(100, 600)));
    }
    if (engine::Label* like = likeAmountTMP.Get()) {
        like->SetText("<sprite name=heart> " + std::to_string(engine::Random::Range(700, 2000)));
    }
    if (engine::Label* location = locationTMP.Get()) location->SetText(std::string(EnumName(PlayerPrefsData::CurrentCity())));
    const CityData* city = AssetsManager::HasInstance() ? AssetsManager::Instance().CurrentCityData() : nullptr;
    if (!city) {
        engine::Log::Warning("[PopupScreenShot] No record of the current city; the photo keeps its background");
    } else if (!city->cover.empty()) {
        if (engine::Image* background = cityBackground.Get()) background->SetPicture(city->cover);
    }
    // Cleared before Flash, since a photo from an earlier opening must not count for this one.
    _photoReady = false;
    BaseUI::Active();
    Flash();
}

void PopupScreenShot::Flash() {
    // Without a flash overlay the capture starts at once.
    engine::CanvasGroup* flash = whiteBackground.Get();
    if (!flash) {
        Capture();
        return;
    }
    flash->SetAlpha(1.0f);
    flash->GetGameObject().SetActive(true);
    engine::UiTweens::Fade(*flash, 0.0f, FlashSeconds)
        ->SetEase(engine::Ease::InOutBack)
        .SetOwner(*this)
        .OnComplete([this] {
            // The overlay is switched off before the capture, so it is not part of the photo.
            if (engine::CanvasGroup* done = whiteBackground.Get()) done->GetGameObject().SetActive(false);
            Capture();
        });
}

void PopupScreenShot::Capture() {
    ScreenshotController* controller = _screenshotController.Get();
    if (!controller) return;
    const int before = controller->PhotosWritten();
    // The photo is written on a later frame; until then there is nothing of this opening to save.
    controller->OnScreenShotTapped([self = engine::WeakRef<PopupScreenShot>(this), before] {
        if (PopupScreenShot* popup = self.Get()) popup->PhotoWritten(before);
    });
}

void PopupScreenShot::PhotoWritten(int before) {
    const ScreenshotController* controller = _screenshotController.Get();
    // Success needs a higher count as well as a file. With before = 4, a count of 5 and an
    // existing file make the photo ready; a count still at 4 means failure, even if the file of an
    // earlier photo is there.
    _photoReady = controller != nullptr && controller->PhotosWritten() > before &&
                  std::filesystem::exists(controller->LastPath());
    if (!_photoReady) engine::Log::Warning("[PopupScreenShot] The photo could not be taken");
}

void PopupScreenShot::TakePhoto() {
    GameCalls::Click();
    // Before this opening's photo is written there is nothing of it to save.
    if (!_photoReady) return;
    GameCalls::Event("makeover_photo_save");
    if (ScreenshotController* controller = _screenshotController.Get()) controller->OnScreenShot();
}

void PopupScreenShot::Share() {
    // An early press still clicks but sends no share event.
    if (!_photoReady) {
        GameCalls::Click();
        return;
    }
    GameCalls::Event("makeover_photo_share");
    GameCalls::Click();
    if (ScreenshotController* controller = _screenshotController.Get()) controller->TakeScreenshotAndShare();
}

void PopupScreenShot::Show(bool usingBG) {
    BaseUI::Show(usingBG);
    engine::Button* hide = hideButton.Get();
    if (!hide) return;
    // The hide button is held back for HideButtonDelay, 2 seconds, each time the popup is shown.
    // The delayed call keeps only a weak reference, as the button may be destroyed first.
    hide->GetGameObject().SetActive(false);
    engine::WeakRef<engine::Button> held(hide);
    InvokeLater(HideButtonDelay, [held] {
        if (engine::Button* shown = held.Get()) shown->GetGameObject().SetActive(true);
    });
}

}  // namespace SelfCare
