/*
 * Gives the makeover's cards and screens one shared controller for the doll. It keeps the try-on
 * map, a record per slot, separately from what the doll draws: the map's methods do not redraw the
 * doll, and TryOn and Equip do not write the map. Callers that want both must call both. Framing,
 * animation and grid refresh pass through weak references and are skipped when their target is
 * gone.
 */
#include "home/makeover/SelfCareDollController.h"

#include "engine/skeleton/AnimationState.h"
#include "foundation/content/SlotClash.h"
#include "foundation/save/DataManager.h"
#include "foundation/save/PlayerPrefsData.h"
#include "home/makeover/DollZoomers.h"
#include "home/makeover/InventoryGridAdapter.h"

namespace SelfCare {

void SelfCareDollController::OnCreate() { instance_ = this; }

void SelfCareDollController::OnDestroy() {
    // Clears the shared instance only if it is still this controller, so a replacement created
    // before this one is destroyed stays registered.
    if (instance_.Get() == this) instance_.Reset();
}

void SelfCareDollController::Start() {
    // The same walk over the saved outfit as the doll's own reset; the try-on map stays as it is.
    SetCurrentSkin();
}

const SelfCareDollController::TryOnMap& SelfCareDollController::GetTryOnId() {
    // Only an empty map triggers the fill; once it holds a single slot it is returned as it
    // stands.
    if (tryOnId.empty()) Recruit();
    return tryOnId;
}

void SelfCareDollController::Recruit() {
    const auto saved = PlayerPrefsData::CurrentEquips();
    // Walks the enum by number, so it depends on the order of EquipmentType: only values from Top
    // to Skirt are filled.
    for (int slot = static_cast<int>(EquipmentType::Top); slot <= static_cast<int>(EquipmentType::Skirt); ++slot) {
        const auto type = static_cast<EquipmentType>(slot);
        // Slots already tried on are kept, including those cleared to an empty name.
        if (tryOnId.contains(type)) continue;
        const std::string* skin = saved.Find(type);
        // The catalogue seeds every slot at start; a slot it missed shows nothing.
        tryOnId.emplace(type, skin ? *skin : std::string());
    }
}

void SelfCareDollController::SetTryOnId(EquipmentType equipmentType, const std::string& armor) {
    tryOnId[equipmentType] = armor;
    ValidEquip(equipmentType);
}

void SelfCareDollController::ValidEquip(EquipmentType equipmentType) {
    for (const EquipmentType cleared : SlotClash::ClearedBy(equipmentType)) tryOnId[cleared] = "";
}

// Writes the one slot and leaves clashing slots alone, where SetTryOnId also empties them.
void SelfCareDollController::TryOnForValid(EquipmentType equipmentType, const std::string& armor) {
    tryOnId[equipmentType] = armor;
}

void SelfCareDollController::OnReset() {
    for (const auto& grid : gridAdapters) {
        InventoryGridAdapter* adapter = grid.Get();
        // Grids on hidden pages are skipped.
        if (adapter && adapter->GetGameObject().ActiveInHierarchy()) adapter->OnReset();
    }
}

void SelfCareDollController::Zoomer(EquipmentType equipmentType) {
    DollZoomers* zoomers = dollZoomers.Get();
    if (!zoomers) return;
    // Every slot first returns to the default framing, so an unlisted slot ends there. Hat, for
    // example, goes to default and then to the top.
    zoomers->MoveToDefault();
    switch (equipmentType) {
        case EquipmentType::Top:
        case EquipmentType::Pant:
        case EquipmentType::Bag:
        case EquipmentType::Shoes:
        case EquipmentType::Socks:
        case EquipmentType::Dress:
        case EquipmentType::Skirt:
            zoomers->MoveToDefault();
            break;
        case EquipmentType::Hat:
        case EquipmentType::Hair:
        case EquipmentType::Glass:
        case EquipmentType::Necklace:
            zoomers->MoveToTop();
            break;
        default:
            break;
    }
}

void SelfCareDollController::MoveToDefault() {
    if (DollZoomers* zoomers = dollZoomers.Get()) zoomers->MoveToDefault();
}

void SelfCareDollController::Action(const std::string& animationName) {
    engine::SkeletonGraphic* graphic = skeletonAnimation.Get();
    engine::AnimationState* state = graphic ? graphic->GetAnimationState() : nullptr;
    if (!state) return;
    state->SetAnimation(0, animationName, false);
    // Idle is queued behind the one-shot on the same track and loops; without it nothing would
    // follow the one-shot.
    state->AddAnimation(0, idleAnim, true, 0.0f);
}

void SelfCareDollController::SetCurrentSkin() {
    if (MixAndMatchDollSelfCare* doll = mixAndMatchDoll.Get()) doll->ResetCurrentSkin();
}

void SelfCareDollController::TryOn(const std::string& itemSkin, EquipmentType equipmentType) {
    if (MixAndMatchDollSelfCare* doll = mixAndMatchDoll.Get()) doll->Apply(itemSkin, equipmentType);
}

void SelfCareDollController::Equip(const std::string& itemSkin, EquipmentType equipmentType) {
    TryOn(itemSkin, equipmentType);
}

}  // namespace SelfCare
