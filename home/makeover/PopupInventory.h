#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "foundation/ui/BaseUI.h"

namespace SelfCare {

class FightBoard;
class InventoryGridAdapter;
class PoseGrid;
class TabSwitcher;
class TabSwitcherGroup;

// The wardrobe panel; the makeover screen hides it while the photo is up.
class PopupInventory : public BaseUI {
public:
    // What the scene wires: the two tab rows, one grid per slot tab and the pages of the boards.
    struct Parts {
        PopupInventory* panel = nullptr;
        TabSwitcherGroup* topTabs = nullptr;
        TabSwitcher* slotTabs = nullptr;
        std::vector<InventoryGridAdapter*> grids;
        PoseGrid* poses = nullptr;
        FightBoard* fights = nullptr;
    };

    // Lays out the panel: the top-level tabs (wardrobe, poses, fights), the slot tabs, a recycling
    // grid per slot with the lock overlay over locked slots, and the pose and fight boards.
    static Parts Build(engine::Transform& parent);
};

}  // namespace SelfCare
