#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "home/makeover/Tabs.h"

namespace SelfCare {

class TabSwitcher;

// The makeover's top-level tabs: the wardrobe first (framing the doll for the slot last clicked),
// then the pose and fight boards (the whole doll).
class TabSwitcherGroup : public engine::Component {
public:
    std::vector<Tab2s> tabs;
    engine::WeakRef<TabSwitcher> tabSwitcherInventory;
    std::optional<std::size_t> currentTab;
    std::optional<std::size_t> prevTab;
    bool SetNativeSize = false;

    void Start() override;

    void SwitchTab(std::size_t tab);
    void OnTabClick(std::size_t tab);
};

}  // namespace SelfCare
