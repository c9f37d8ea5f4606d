/*
 * Keeps the shown and the committed outfit of a stage doll in step. Equip changes the shown slots,
 * their clashes and the underwear, then recomposes the skin; EquipSkin does the same and then
 * writes the committed slots. SetCurrentSkin goes back through EquipSkin for the slots that
 * differ. The underwear has no committed copy, so it is worked out again from the slots on each
 * change.
 */
#include "battle/doll/MixAndMatchDoll.h"

#include <array>
#include <utility>

#include "foundation/content/SlotClash.h"

namespace {

using E = EquipmentType;

// The order in which a revert compares the slots.
constexpr std::array kRevertOrder{E::Top,   E::Pant,  E::Bag,      E::Hat,   E::Hair, E::Glass,
                                  E::Shoes, E::Socks, E::Necklace, E::Dress, E::Skirt};

const DollOutfitComposer::Outfit kStartingOutfit{"Top/Top01",   "Pant/Pant01",     "Bag/Bag01",
                                                 "Hat/Hat01",   "Hair/Hair01",     "Glass/Glass01",
                                                 "Shoes/Shoes01", "Socks/Socks01", "Necklace/Necklace01",
                                                 "Dress/Dress01", "Skirt/Skirt01"};

}  // namespace

// Only the shown layer gets the starting outfit; the committed strings begin empty.
MixAndMatchDoll::MixAndMatchDoll() : DollOutfitComposer(kStartingOutfit) {}

void MixAndMatchDoll::Equip(const std::string& itemSkin, EquipmentType equipmentType) {
    if (!IsKnownSlot(equipmentType)) return;
    FirstDress();
    ShowOnSlots(itemSkin, equipmentType);
    UpdateCombinedSkin();
}

void MixAndMatchDoll::EquipSkin(const std::string& itemSkin, EquipmentType equipmentType) {
    // Checked here as well as in Equip, because Equip's early return would not stop the commit
    // below.
    if (!IsKnownSlot(equipmentType)) return;
    Equip(itemSkin, equipmentType);
    CommitOnSlots(itemSkin, equipmentType);
    // Composed a second time because the commit can bring the underwear top back after Equip has
    // already composed.
    UpdateCombinedSkin();
}

void MixAndMatchDoll::SetCurrentSkin() {
    // Compared with the committed outfit as it stood before the revert: equipping a slot back clears the
    // committed slots it clashes with (a top clears the dress), which must not lose them.
    std::array<std::string, kRevertOrder.size()> committed;
    for (std::size_t i = 0; i < kRevertOrder.size(); ++i) committed[i] = *CommittedSlot(kRevertOrder[i]);
    for (std::size_t i = 0; i < kRevertOrder.size(); ++i) {
        // The shown slot is read afresh on each pass, as earlier passes may have cleared it. Say a
        // top is tried on over a committed dress: the Top pass equips the empty top back and
        // clears the committed dress, then the Dress pass finds an empty slot against the saved
        // name and puts the dress on again.
        if (*Slot(kRevertOrder[i]) != committed[i]) EquipSkin(committed[i], kRevertOrder[i]);
    }
}

void MixAndMatchDoll::ShowOnSlots(const std::string& itemSkin, EquipmentType equipmentType) {
    if (equipmentType == E::None) return;
    *Slot(equipmentType) = itemSkin;
    ClearClashes(equipmentType);
    switch (equipmentType) {
        case E::Top:
            underWareTop.clear();
            // The bottom may have just become bare, for example when the top displaced a dress, so
            // this test follows ClearClashes.
            if (PutsNothingOn(skirtSkin) && PutsNothingOn(pantsSkin)) underWareBot = CatalogueUnderwearBot();
            break;
        case E::Pant:
            // Pants that put nothing on, or that are the underwear bottom itself, leave the
            // underwear bottom as it was.
            if (!PutsNothingOn(itemSkin) && itemSkin != CatalogueUnderwearBot()) underWareBot.clear();
            // The committed top counts too: with one put on, the underwear top stays as it was
            // even if the shown top is bare.
            if (PutsNothingOn(clothesSkin) && currentClothesSkin.empty()) underWareTop = CatalogueUnderwearTop();
            break;
        case E::Skirt:
            underWareBot.clear();
            if (clothesSkin.empty()) underWareTop = CatalogueUnderwearTop();
            break;
        case E::Dress:
            underWareTop.clear();
            underWareBot.clear();
            break;
        default: break;
    }
}

void MixAndMatchDoll::CommitOnSlots(const std::string& itemSkin, EquipmentType equipmentType) {
    if (equipmentType == E::None) return;
    // The shown layer already follows the display rules; the underwear too, but for the skirt's own
    // test on the committed outfit, made before the committed dress goes.
    if (equipmentType == E::Skirt && currentClothesSkin.empty() && !currentDressSkin.empty()) {
        underWareTop = CatalogueUnderwearTop();
    }
    *CommittedSlot(equipmentType) = itemSkin;
    for (const EquipmentType cleared : SlotClash::ClearedBy(equipmentType)) CommittedSlot(cleared)->clear();
}

std::string* MixAndMatchDoll::CommittedSlot(EquipmentType equipmentType) {
    // The addresses are positional. The dress comes before the necklace here, the reverse of the
    // starting outfit.
    return PickSlot(equipmentType, {&currentClothesSkin, &currentPantsSkin, &currentBagSkin, &currentHatSkin,
                                    &currentHairSkin, &currentGlassSkin, &currentShoesSkin, &currentSockSkin,
                                    &currentDressSkin, &currentNecklaceSkin, &currentSkirtSkin});
}

bool MixAndMatchDoll::IsKnownSlot(EquipmentType equipmentType) const {
    const int value = static_cast<int>(equipmentType);
    // None passes and UnderWare does not. None then changes no slot, as ShowOnSlots and
    // CommitOnSlots return early, but the skin is still recomposed.
    if (value >= static_cast<int>(E::None) && value < static_cast<int>(E::UnderWare)) return true;
    LogError("Argument out of range: equipmentType " + std::to_string(value));
    return false;
}
