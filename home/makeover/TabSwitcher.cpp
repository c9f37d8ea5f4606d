/*
 * Drives the wardrobe's slot tabs and their lock. A click records the slot, then either shows a
 * locked page under the overlay or passes through an interstitial to open an unlocked one; both
 * paths end in SwitchSteps. The overlay and the unlock button both read currentEquipment, so that
 * has to be set before either is used.
 */
#include "home/makeover/TabSwitcher.h"

#include "battle/progression/GameCalls.h"
#include "foundation/core/EnumInfo.h"
#include "foundation/save/PlayerPrefsData.h"
#include "home/makeover/SelfCareDollController.h"
#include "home/makeover/TabPages.h"

namespace SelfCare {

void TabSwitcher::Start() {
    currentEquipment = EquipmentType::Dress;
    for (const EquipmentType open : {EquipmentType::Dress, EquipmentType::Skirt, EquipmentType::Pant, EquipmentType::Top}) {
        PlayerPrefsData::UnlockTab(open);
    }
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (engine::Button* button = tabs[i].selectBtn.Get()) {
            button->AddListener([self = engine::WeakRef<TabSwitcher>(this), i] {
                if (TabSwitcher* switcher = self.Get()) switcher->OnTabClick(i);
            });
        }
    }
    if (!tabs.empty()) {
        // Falls back to the first tab when the remembered one is unset, out of range or has lost
        // its page.
        if (!prevTab || *prevTab >= tabs.size() || !tabs[*prevTab].tabGameObject) prevTab = 0;
        SwitchTab(*prevTab);
    }
    RefreshLock();
    if (engine::Button* unlock = unlockBtn.Get()) {
        unlock->ReplaceListeners([self = engine::WeakRef<TabSwitcher>(this)] {
            if (TabSwitcher* switcher = self.Get()) switcher->CheckUnlockTab();
        });
    }
}

void TabSwitcher::RefreshLock() {
    if (engine::GameObject* overlay = unlockNewTab.Get()) overlay->SetActive(!PlayerPrefsData::GetUnlockTab(currentEquipment));
}

void TabSwitcher::SwitchTab(std::size_t tab) {
    std::vector<TabPages::Look> looks;
    for (const Tabs& t : tabs) {
        // The button sprites are shared by the whole row, while the background sprites come from
        // each tab.
        looks.push_back({t.selectBtn.Get(), t.background.Get(), t.tabGameObject.Get(), focusTabSprite, unfocusTabSprite,
                         t.focusTabSprite, t.unFocusTabSprite});
    }
    const engine::GameObject* current = currentTab && *currentTab < tabs.size() ? tabs[*currentTab].tabGameObject.Get() : nullptr;
    if (TabPages::Switch(looks, tab, current, SetNativeSize)) currentTab = tab;
}

void TabSwitcher::OnTabClick(std::size_t tab) {
    if (tab >= tabs.size()) return;
    currentEquipment = tabs[tab].equipmentType;
    GameCalls::Click();
    if (!PlayerPrefsData::GetUnlockTab(currentEquipment)) {
        RefreshLock();
        // A locked tab still opens, without an ad, so its items can be seen behind the overlay.
        SwitchSteps(tab);
        return;
    }
    if (engine::GameObject* overlay = unlockNewTab.Get()) overlay->SetActive(false);
    GameCalls::Interstitial("inter_selfcare_tab", [self = engine::WeakRef<TabSwitcher>(this), tab] {
        if (TabSwitcher* switcher = self.Get()) switcher->SwitchSteps(tab);
    });
}

void TabSwitcher::SwitchSteps(std::size_t tab) {
    // Clicking the current tab leaves the pages alone, but the event, the re-dressing, the framing
    // and the callback below still run.
    SwitchTab(tab);
    const EquipmentType slot = tabs[tab].equipmentType;
    GameCalls::Event("makeover_open_tab", "tab_name", std::string(EnumName(slot)));
    if (SelfCareDollController* controller = SelfCareDollController::Instance()) {
        controller->SetCurrentSkin();
        controller->Zoomer(slot);
    }
    if (tabs[tab].callback) tabs[tab].callback();
}

void TabSwitcher::CheckUnlockTab() {
    if (PlayerPrefsData::GetUnlockTab(currentEquipment)) {
        RefreshLock();
        return;
    }
    // The slot is copied because the player may change tabs before the video ends. The unlock then
    // goes to the slot that was asked for, even if the switcher is gone, while RefreshLock redraws
    // for the slot now open.
    const EquipmentType slot = currentEquipment;
    GameCalls::Rewarded("video_tab_unlock" + std::string(EnumName(slot)), [self = engine::WeakRef<TabSwitcher>(this), slot] {
        PlayerPrefsData::UnlockTab(slot);
        if (TabSwitcher* switcher = self.Get()) switcher->RefreshLock();
    });
}

}  // namespace SelfCare
