#pragma once

#include <string>

#include "battle/doll/DollOutfitComposer.h"
#include "foundation/content/EquipmentType.h"

namespace SelfCare {

// The outfit of a doll shown in the interface (makeover, photo, avatar boards): one skin name per slot,
// composed at once after every change, and re-dressed from the stored outfit on demand.
class MixAndMatchDollSelfCare : public DollOutfitComposer {
public:
    MixAndMatchDollSelfCare();

    // Puts the skin into the slot by the slot's rule and recomposes; `None` and `UnderWare` store nothing.
    void Apply(const std::string& itemSkin, EquipmentType equipmentType);
    void EquipTop(const std::string& itemSkin);
    void EquipBot(const std::string& itemSkin);
    void EquipSkirt(const std::string& itemSkin);
    void EquipDress(const std::string& itemSkin);
    // True when the name puts nothing on.
    bool ValidEquip(const std::string& itemSkin) const { return PutsNothingOn(itemSkin); }
    // Applies every slot of the stored outfit, in slot order.
    void ResetCurrentSkin();
    std::string GetCurrentSkin(EquipmentType equipmentType) const;
};

}  // namespace SelfCare
