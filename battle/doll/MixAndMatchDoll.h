#pragma once

#include <string>

#include "battle/doll/DollOutfitComposer.h"
#include "foundation/content/EquipmentType.h"

// The outfit of a doll on the battle stage, in two layers: what it shows now (an outfit being tried on
// included) and what it has really put on. Trying on changes the shown layer only, equipping both, and
// reverting brings the shown layer back to the committed one.
class MixAndMatchDoll : public DollOutfitComposer {
public:
    MixAndMatchDoll();

    // The committed layer, one per shown slot.
    std::string currentClothesSkin, currentPantsSkin, currentBagSkin, currentHatSkin, currentHairSkin,
        currentGlassSkin, currentShoesSkin, currentSockSkin, currentNecklaceSkin, currentDressSkin,
        currentSkirtSkin;

    // Shows the skin in the slot, with the slots it clashes with and the underwear adjusted.
    void Equip(const std::string& itemSkin, EquipmentType equipmentType);
    void TryOnSkin(const std::string& itemSkin, EquipmentType equipmentType) { Equip(itemSkin, equipmentType); }
    // Shows and commits the skin.
    void EquipSkin(const std::string& itemSkin, EquipmentType equipmentType);
    // Every shown slot that differs from the committed outfit is equipped back.
    void SetCurrentSkin();

private:
    std::string* CommittedSlot(EquipmentType equipmentType);
    void ShowOnSlots(const std::string& itemSkin, EquipmentType equipmentType);
    void CommitOnSlots(const std::string& itemSkin, EquipmentType equipmentType);
    bool IsKnownSlot(EquipmentType equipmentType) const;
};
