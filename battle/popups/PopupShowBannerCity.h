#pragma once

#include <string>

#include "battle/flow/IPopupShowBannerCity.h"
#include "battle/popups/BattlePopup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

// The battle's theme at its start, which can be changed once for a video.
class PopupShowBannerCity : public BattlePopup<IPopupShowBannerCity> {
public:
    static constexpr const char* VideoPlacement = "video_change_theme";
    static constexpr float GrowDelay = 0.1f;
    static constexpr float GrowDuration = 0.5f;

    engine::WeakRef<engine::Image> banner;
    engine::WeakRef<engine::GameObject> light;
    engine::WeakRef<engine::Button> changeBtn;
    engine::WeakRef<engine::Label> textMesh;
    std::string _skin;
    std::string _skinName;

    void Show(bool usingBG) override;
    void Hide() override { HideView(); }
    void HideChangeButton() override;
    void LoadBanner();
    // Kept for the banner's skin; nothing calls them.
    void UpdateCombinedSkin() {}
    void AddEquipmentSkinsTo() {}
    void UpdateCharacterSkin() {}

    static PopupShowBannerCity& Build(engine::Transform& parent);

private:
    void Grow();
    void Change();
};
