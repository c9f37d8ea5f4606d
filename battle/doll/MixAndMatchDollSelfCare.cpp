/*
 * Dresses an interface doll that has a shown layer only. Apply picks the slot's rule and
 * recomposes once at the end; the four slot methods change names without recomposing, so a direct
 * caller has to do that itself. ResetCurrentSkin feeds the stored outfit through Apply.
 */
#include "battle/doll/MixAndMatchDollSelfCare.h"

#include "foundation/core/EnumInfo.h"
#include "foundation/save/DataManager.h"

namespace SelfCare {
namespace {

using E = EquipmentType;

// Every slot shows nothing but the body until the owner dresses the doll.
const DollOutfitComposer::Outfit kBareOutfit{"default", "default", "default", "default", "default", "default",
                                             "default", "default", "default", "default", "default"};

}  // namespace

MixAndMatchDollSelfCare::MixAndMatchDollSelfCare() : DollOutfitComposer(kBareOutfit) {}

void MixAndMatchDollSelfCare::Apply(const std::string& itemSkin, EquipmentType equipmentType) {
    FirstDress();
    switch (equipmentType) {
        case E::Top: EquipTop(itemSkin); break;
        case E::Pant: EquipBot(itemSkin); break;
        case E::Skirt: EquipSkirt(itemSkin); break;
        case E::Dress: EquipDress(itemSkin); break;
        default:
            // Slots without a rule of their own are simply overwritten; a type with no slot gives
            // null and is skipped.
            if (std::string* slot = Slot(equipmentType)) *slot = itemSkin;
            break;
    }
    UpdateCombinedSkin();
}

void MixAndMatchDollSelfCare::EquipTop(const std::string& itemSkin) {
    FirstDress();
    clothesSkin = itemSkin;
    // ValidEquip is true for a name that puts nothing on, so a bare top brings the underwear top
    // in and a real one removes it.
    underWareTop = ValidEquip(itemSkin) ? CatalogueUnderwearTop() : std::string();
    ClearClashes(E::Top);
    if (PutsNothingOn(skirtSkin) && PutsNothingOn(pantsSkin)) underWareBot = CatalogueUnderwearBot();
}

void MixAndMatchDollSelfCare::EquipBot(const std::string& itemSkin) {
    FirstDress();
    pantsSkin = itemSkin;
    ClearClashes(E::Pant);
    underWareBot = ValidEquip(itemSkin) ? CatalogueUnderwearBot() : std::string();
    // Only a top emptied by a change brings the underwear top back, not one never dressed ("default").
    if (clothesSkin.empty()) underWareTop = CatalogueUnderwearTop();
}

void MixAndMatchDollSelfCare::EquipSkirt(const std::string& itemSkin) {
    FirstDress();
    skirtSkin = itemSkin;
    // A skirt that puts nothing on is stored, but clears no clashing slot and leaves the underwear
    // alone.
    if (ValidEquip(itemSkin)) return;
    ClearClashes(E::Skirt);
    underWareBot.clear();
    if (clothesSkin.empty()) underWareTop = CatalogueUnderwearTop();
}

void MixAndMatchDollSelfCare::EquipDress(const std::string& itemSkin) {
    FirstDress();
    dressSkin = itemSkin;
    // As with the skirt, an empty dress stops here; a real one replaces both underwear pieces.
    if (ValidEquip(itemSkin)) return;
    ClearClashes(E::Dress);
    underWareTop.clear();
    underWareBot.clear();
}

void MixAndMatchDollSelfCare::ResetCurrentSkin() {
    const DataManager& data = DataManager::Instance();
    for (const auto& member : EnumInfo<EquipmentType>::members) {
        // Slots not stored as equipped are left as they are, not bared, and a later slot can clear
        // an earlier one it clashes with.
        if (data.IsEquipped(member.value)) Apply(data.GetSkin(member.value), member.value);
    }
}

// Reads the stored outfit, which may differ from what the doll shows after Apply.
std::string MixAndMatchDollSelfCare::GetCurrentSkin(EquipmentType equipmentType) const {
    return DataManager::Instance().GetSkin(equipmentType);
}

}  // namespace SelfCare
