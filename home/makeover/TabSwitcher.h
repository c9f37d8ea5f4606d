#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "home/makeover/Tabs.h"

namespace SelfCare {

// The wardrobe's slot tabs: a click re-dresses the doll from the saved outfit and frames it for the
// slot; some tabs stay locked under an overlay until a rewarded video unlocks them for good.
class TabSwitcher : public engine::Component {
public:
    std::vector<Tabs> tabs;
    std::optional<std::size_t> currentTab;
    std::optional<std::size_t> prevTab;
    std::string unfocusTabSprite = "SlotUnfocus";
    std::string focusTabSprite = "SlotFocus";
    bool SetNativeSize = false;
    EquipmentType currentEquipment = EquipmentType::Dress;
    engine::WeakRef<engine::GameObject> unlockNewTab;
    engine::WeakRef<engine::Button> unlockBtn;

    void Start() override;

    void SwitchTab(std::size_t tab);
    void CheckUnlockTab();
    void OnTabClick(std::size_t tab);

private:
    void SwitchSteps(std::size_t tab);
    void RefreshLock();
};

}  // namespace SelfCare
