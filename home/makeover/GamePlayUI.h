#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"
#include "foundation/app/ScreenshotController.h"

namespace SelfCare {

class DollScreenshot;
class PopupGift;
class PopupInventory;
class PopupScreenShot;

// What the makeover scene gives its screen.
struct GamePlayUIFields {
    engine::WeakRef<engine::Button> takePhotoBtn, homeBtn, giftBtn, setDefaultBtn;
    engine::WeakRef<PopupInventory> inventoryPanel;
    engine::WeakRef<PopupScreenShot> popupScreenShot;
    engine::WeakRef<PopupGift> popupGift;
    engine::WeakRef<ScreenshotController> screenshotController;
    engine::WeakRef<DollScreenshot> dollScreenshot;
};

// The makeover screen around the doll and the wardrobe: home, coin pack, photo and the reset to the
// default outfit (offered only for the first seconds of a visit); it keeps the banner on and closes
// the makeover's level record on the way home.
class GamePlayUI : public engine::Component, public GamePlayUIFields {
public:
    static constexpr float ResetOfferSeconds = 3.0f;
    static constexpr float ResetShrinkSeconds = 0.3f;
    static constexpr float HomeLoadDelay = 0.5f;
    static constexpr float HomeOverlaySeconds = 2.0f;

    void Wire(const GamePlayUIFields& fields) { static_cast<GamePlayUIFields&>(*this) = fields; }

    void OnCreate() override;
    void Start() override;

    void LoadHomeScene();
    void ShowScreenShot();
    void SetDefault();
    void ShowInventory();

private:
    void OnPhotoClick();
    void OpenGift();
    void WithdrawReset();
};

}  // namespace SelfCare
