#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/content/DollSkin.h"

namespace SelfCare {

// One wardrobe cell: the item's icon, highlighted while it is tried on, with the worn mark, and the
// buttons to try it for free, apply it when owned, buy it with coins or unlock it by a video.
class ItemInventoryPrefab : public engine::Component {
public:
    static constexpr const char* NotEnoughCoins = "Not enough coins";

    engine::WeakRef<engine::Button> applyButton, adsButton, buyButton, tryButton;
    engine::WeakRef<engine::Image> icon, background;
    engine::WeakRef<engine::GameObject> checkedGameObject;
    // Says in words that this is the one tried on, over its picture; shown with the selected background.
    engine::WeakRef<engine::GameObject> selectedMark;
    std::string selectedSprite = "CellSelected";
    std::string normalSprite = "CellNormal";

    void Setup(const DollSkin& dollSkin);
    void OnResetTryOn(const std::string& armor);
    void UnlockSkin();
    void OnReset();

    const DollSkin& Item() const { return _dollSkin; }

private:
    void Try();
    void Apply();
    void Buy();
    void Video();
    // Every action ends here: the try-on map takes the item and the visible cells are bound again.
    void Finish();
    void Wear();
    void Offer(const engine::WeakRef<engine::Button>& button, void (ItemInventoryPrefab::*action)());
    void SetBackground(bool selected);

    DollSkin _dollSkin;
};

}  // namespace SelfCare
