#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/app/ScreenshotController.h"
#include "foundation/ui/BaseUI.h"

namespace SelfCare {

class DollScreenshot;
class GamePlayUI;

// The photo popup: the doll framed as a post with random share and like counts and the current
// city, a flash, then the capture; saving and sharing use the photo of this opening only.
class PopupScreenShot : public BaseUI {
public:
    static constexpr float FlashSeconds = 1.0f;
    static constexpr float HideButtonDelay = 2.0f;

    engine::WeakRef<engine::Label> locationTMP, shareAmountTMP, likeAmountTMP;
    engine::WeakRef<engine::Button> shareBtn, screenShotBtn, hideButton;
    engine::WeakRef<engine::CanvasGroup> whiteBackground;
    engine::WeakRef<engine::Image> cityBackground;

    void Init(GamePlayUI& gamePlayUI, ScreenshotController& screenshotController);
    void Start() override;

    void Active() override;
    void Show(bool usingBG) override;
    void TakePhoto();
    void Share();

    struct Parts {
        PopupScreenShot* popup = nullptr;
        DollScreenshot* dollScreenshot = nullptr;
        // The post's frame, which the screenshot shows.
        engine::GameObject* post = nullptr;
    };
    // Lays the popup out hidden: the post with its city, its own doll and counts, the flash, and the
    // save, share and hide buttons.
    static Parts Build(engine::Transform& parent);

    // Whether this opening's photo has been written.
    bool HasPhoto() const { return _photoReady; }

private:
    void Flash();
    void Capture();
    void PhotoWritten(int before);
    void CloseToWardrobe();

    engine::WeakRef<GamePlayUI> _gamePlayUI;
    engine::WeakRef<ScreenshotController> _screenshotController;
    bool _photoReady = false;
};

}  // namespace SelfCare
