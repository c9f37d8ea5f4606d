/*
 * Binds the makeover's top-level tab buttons, opens a starting page and reframes the doll on
 * clicks. Start and OnTabClick both go through SwitchTab, the one place here that sets currentTab.
 * Start calls it directly, so the opening tab does not move the doll's view.
 */
#include "home/makeover/TabSwitcherGroup.h"

#include "home/makeover/SelfCareDollController.h"
#include "home/makeover/TabPages.h"
#include "home/makeover/TabSwitcher.h"

namespace SelfCare {

void TabSwitcherGroup::Start() {
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (engine::Button* button = tabs[i].selectBtn.Get()) {
            // The listener keeps the index, so the order of tabs must not change after Start.
            button->AddListener([self = engine::WeakRef<TabSwitcherGroup>(this), i] {
                if (TabSwitcherGroup* group = self.Get()) group->OnTabClick(i);
            });
        }
    }
    if (tabs.empty()) return;
    // An unset, out-of-range or pageless prevTab falls back to 0: with three tabs, a stored 3
    // opens tab 0.
    if (!prevTab || *prevTab >= tabs.size() || !tabs[*prevTab].tabGameObject) prevTab = 0;
    SwitchTab(*prevTab);
}

void TabSwitcherGroup::SwitchTab(std::size_t tab) {
    std::vector<TabPages::Look> looks;
    for (const Tab2s& t : tabs) {
        looks.push_back({t.selectBtn.Get(), t.background.Get(), t.tabGameObject.Get(), t.focusTabSprite,
                         t.unfocusTabSprite, t.focusTabSprite, t.unfocusTabSprite});
    }
    const engine::GameObject* current = currentTab && *currentTab < tabs.size() ? tabs[*currentTab].tabGameObject.Get() : nullptr;
    // currentTab moves on only when TabPages::Switch reports success.
    if (TabPages::Switch(looks, tab, current, SetNativeSize)) currentTab = tab;
}

void TabSwitcherGroup::OnTabClick(std::size_t tab) {
    SwitchTab(tab);
    SelfCareDollController* controller = SelfCareDollController::Instance();
    if (!controller) return;
    if (tab == 0) {
        const TabSwitcher* wardrobe = tabSwitcherInventory.Get();
        controller->Zoomer(wardrobe ? wardrobe->currentEquipment : EquipmentType::Dress);
    } else {
        controller->MoveToDefault();
    }
}

}  // namespace SelfCare
