/*
 * Binds a wardrobe cell to an item and carries out its buttons. Setup stores the item, then
 * chooses the buttons from the save: whether the item is worn, whether its theme is unlocked, and
 * its price. Try changes the doll alone; Apply, Buy and Video also save the item as equipped. They
 * all finish by recording the item in the controller's try-on map and resetting the grids, so the
 * highlight follows the last item pressed.
 */
#include "home/makeover/ItemInventoryPrefab.h"

#include "battle/progression/GameCalls.h"
#include "engine/log/Log.h"
#include "engine/ui/Label.h"
#include "foundation/save/DataManager.h"
#include "foundation/save/ResourcesManager.h"
#include "home/makeover/DollEffectUI.h"
#include "home/makeover/SelfCareDollController.h"

namespace SelfCare {

namespace {

void PoseEffect() {
    if (DollEffectUI* effect = SelfCareDollController::Effects()) effect->Pose();
}

void PutOnDoll(const DollSkin& item) {
    SelfCareDollController* controller = SelfCareDollController::Instance();
    if (MixAndMatchDollSelfCare* doll = controller ? controller->mixAndMatchDoll.Get() : nullptr) {
        doll->Apply(item.armor, item.equipmentType);
    }
}

void Show(const engine::WeakRef<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.Get()) b->GetGameObject().SetActive(shown);
}

}  // namespace

void ItemInventoryPrefab::SetBackground(bool selected) {
    if (engine::Image* back = background.Get()) back->SetPicture(selected ? selectedSprite : normalSprite);
    if (engine::GameObject* mark = selectedMark.Get()) mark->SetActive(selected);
}

// Highlights the cell when the try-on map's entry for this slot equals the armor. If Top maps to
// "a", the Top cell "a" is highlighted and "b" is not; a slot with no entry highlights nothing.
void ItemInventoryPrefab::OnResetTryOn(const std::string& armor) {
    SelfCareDollController* controller = SelfCareDollController::Instance();
    if (!controller) {
        SetBackground(false);
        return;
    }
    const auto& tryOn = controller->GetTryOnId();
    const auto found = tryOn.find(_dollSkin.equipmentType);
    SetBackground(found != tryOn.end() && found->second == armor);
}

// Highlights by what the save says is worn, where OnResetTryOn goes by the try-on map.
void ItemInventoryPrefab::OnReset() {
    SetBackground(DataManager::Instance().IsSkinEquipped(_dollSkin.equipmentType, _dollSkin.armor));
}

// Cells are recycled and bound repeatedly, so the listener is replaced; adding one per bind would
// run the action several times on one press.
void ItemInventoryPrefab::Offer(const engine::WeakRef<engine::Button>& button, void (ItemInventoryPrefab::*action)()) {
    engine::Button* shown = button.Get();
    if (!shown) return;
    shown->GetGameObject().SetActive(true);
    shown->ReplaceListeners([self = engine::WeakRef<ItemInventoryPrefab>(this), action] {
        if (ItemInventoryPrefab* cell = self.Get()) (cell->*action)();
    });
}

void ItemInventoryPrefab::Setup(const DollSkin& dollSkin) {
    if (dollSkin.isHiddenAll) {
        GetGameObject().SetActive(false);
        return;
    }
    // Must be stored before OnResetTryOn, which reads the slot from _dollSkin.
    _dollSkin = dollSkin;
    if (engine::Image* picture = icon.Get()) picture->SetPicture(dollSkin.preview);
    OnResetTryOn(dollSkin.armor);
    // Clears the buttons left by the previous item; the branches below show again those that fit
    // this one.
    Show(applyButton, false);
    Show(buyButton, false);
    Show(adsButton, false);
    DataManager& data = DataManager::Instance();
    const bool worn = data.IsSkinEquipped(dollSkin.equipmentType, dollSkin.armor);
    if (engine::GameObject* mark = checkedGameObject.Get()) mark->SetActive(worn);
    Offer(tryButton, &ItemInventoryPrefab::Try);
    // Ownership goes by slot and theme, while wearing goes by slot and armor, so unlocking one
    // item unlocks its theme's other items in that slot.
    if (data.IsSkinUnlocked(dollSkin.equipmentType, dollSkin.themeId)) {
        if (!worn) Offer(applyButton, &ItemInventoryPrefab::Apply);
        return;
    }
    // A negative price is authored wrong; selling for it would pay the player.
    if (dollSkin.price < 0) engine::Log::Error("[ItemInventoryPrefab] " + dollSkin.armor + " has a negative price");
    // A locked item priced 300 offers Try, Buy and the video; one priced 0 offers Try and the
    // video.
    if (dollSkin.price > 0) {
        Offer(buyButton, &ItemInventoryPrefab::Buy);
        if (engine::Button* buy = buyButton.Get()) {
            buy->SetInteractable(true);
            engine::Transform* caption = buy->GetTransform().GetChild(0);
            if (auto* label = caption ? caption->GetGameObject().GetComponent<engine::Label>() : nullptr) {
                label->SetText(std::to_string(dollSkin.price) + " <sprite name=coin>");
            }
        }
    }
    Offer(adsButton, &ItemInventoryPrefab::Video);
}

void ItemInventoryPrefab::Finish() {
    if (SelfCareDollController* controller = SelfCareDollController::Instance()) {
        // The map is written before the reset, since rebound cells read it to choose their
        // highlight.
        controller->SetTryOnId(_dollSkin.equipmentType, _dollSkin.armor);
        controller->OnReset();
    }
}

void ItemInventoryPrefab::Wear() {
    PoseEffect();
    DataManager::Instance().EquipSkin(_dollSkin.equipmentType, _dollSkin.armor);
    PutOnDoll(_dollSkin);
}

void ItemInventoryPrefab::Try() {
    GameCalls::Click();
    PoseEffect();
    PutOnDoll(_dollSkin);
    Finish();
}

void ItemInventoryPrefab::Apply() {
    GameCalls::Click();
    GameCalls::Interstitial("inter_selfcare_item", [self = engine::WeakRef<ItemInventoryPrefab>(this)] {
        if (ItemInventoryPrefab* cell = self.Get()) {
            cell->Wear();
            cell->Finish();
        }
    });
}

void ItemInventoryPrefab::Buy() {
    GameCalls::Click();
    const int price = _dollSkin.price;
    // Checked before anything changes, so a refused purchase leaves the doll, the save and the
    // coins as they were.
    if (!ResourcesManager::CanPay(price)) {
        GameCalls::Toast(NotEnoughCoins);
        return;
    }
    Wear();
    ResourcesManager::TrySpendCoin(price);
    GameCalls::ResourceOut(price);
    UnlockSkin();
    Finish();
}

void ItemInventoryPrefab::Video() {
    GameCalls::Click();
    GameCalls::Rewarded("buy_item_fight", [self = engine::WeakRef<ItemInventoryPrefab>(this)] {
        if (ItemInventoryPrefab* cell = self.Get()) {
            cell->UnlockSkin();
            cell->Wear();
            // UnlockSkin rebinds the cell before Wear has run, when the item can still count as
            // unworn, so Finish has to come last to refresh it.
            cell->Finish();
        }
    });
}

void ItemInventoryPrefab::UnlockSkin() {
    DataManager::Instance().UnlockNewSkin(_dollSkin.equipmentType, _dollSkin.themeId);
    // Binds the same item again so that the buy and video buttons give way to those of an owned
    // item.
    Setup(_dollSkin);
}

}  // namespace SelfCare
