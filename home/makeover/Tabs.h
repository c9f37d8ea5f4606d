#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/content/EquipmentType.h"

namespace SelfCare {

// One slot tab of the wardrobe: its button, background pictures, page and slot, and what the scene
// runs after a click switched to it.
struct Tabs {
    engine::WeakRef<engine::Button> selectBtn;
    engine::WeakRef<engine::Image> background;
    std::string focusTabSprite = "TabFocus";
    std::string unFocusTabSprite = "TabUnfocus";
    engine::WeakRef<engine::GameObject> tabGameObject;
    EquipmentType equipmentType = EquipmentType::None;
    std::function<void()> callback;
};

// One top-level tab of the makeover: the wardrobe first, then further pages.
struct Tab2s {
    engine::WeakRef<engine::Button> selectBtn;
    engine::WeakRef<engine::Image> background;
    engine::WeakRef<engine::GameObject> tabGameObject;
    std::string unfocusTabSprite = "TabUnfocus";
    std::string focusTabSprite = "TabFocus";
};

}  // namespace SelfCare
