/*
 * Builds the doll's look by layering the body skin and the skins of the filled slots into one
 * combined skin, which it sets on the skeleton. The body is kept and reused, while the combined
 * skin is rebuilt from the slot names on each update. Start composes the doll unless a first dress
 * came earlier, in which case FirstDress has already fetched the body and the underwear names.
 * Slot names that the skeleton data lacks are left out and reported once.
 */
#include "battle/doll/DollOutfitComposer.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/skeleton/RepackedSkin.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/content/SlotClash.h"

namespace {

constexpr const char* kCombinedSkinName = "character-combined";
constexpr const char* kRepackedSkinName = "Repacked skin";
constexpr const char* kSortingLayer = "Doll";
constexpr int kSortingOrder = 999;

}  // namespace

DollOutfitComposer::DollOutfitComposer(const Outfit& outfit)
    : clothesSkin(outfit.clothes),
      pantsSkin(outfit.pants),
      bagSkin(outfit.bag),
      hatSkin(outfit.hat),
      hairSkins(outfit.hair),
      glassSkins(outfit.glass),
      shoesSkins(outfit.shoes),
      sockSkins(outfit.sock),
      necklaceSkin(outfit.necklace),
      dressSkin(outfit.dress),
      skirtSkin(outfit.skirt) {}

void DollOutfitComposer::Start() {
    // A doll dressed before its start got its body and underwear with that first dress.
    if (characterSkin || firstDressed_) return;
    firstDressed_ = true;
    UpdateCharacterSkin();
    UpdateCombinedSkin();
    // The very first composition shows no underwear; the next change brings it in.
    underWareTop = CatalogueUnderwearTop();
    underWareBot = CatalogueUnderwearBot();
}

// Prepares the body and the underwear names only; nothing shows until UpdateCombinedSkin runs.
void DollOutfitComposer::FirstDress() {
    if (firstDressed_) return;
    firstDressed_ = true;
    if (!characterSkin) UpdateCharacterSkin();
    // Before the piece's own rules, which may take the underwear off again.
    underWareTop = CatalogueUnderwearTop();
    underWareBot = CatalogueUnderwearBot();
}

// An unknown base skin still leaves an empty body, so characterSkin has a value whenever a
// skeleton was found. UpdateCombinedSkin relies on that when it dereferences it.
void DollOutfitComposer::UpdateCharacterSkin() {
    const engine::Skeleton* skeleton = GetSkeleton();
    if (!skeleton) return;
    engine::Skin body("default");
    if (const engine::Skin* base = skeleton->Data().FindSkin(baseSkin)) body.AddSkin(*base);
    else ReportMissingOnce(baseSkin);
    characterSkin = std::move(body);
}

void DollOutfitComposer::UpdateCombinedSkin() {
    engine::Skeleton* skeleton = GetSkeleton();
    if (!skeleton) return;
    // A doll dressed before its start still wears its body.
    if (!characterSkin) UpdateCharacterSkin();
    engine::Skin combined(kCombinedSkinName);
    combined.AddSkin(*characterSkin);
    AddEquipmentSkinsTo(combined);
    skeleton->SetSkin(combined);
    // The slots take their attachments from the new skin only when reset; without this, pieces of
    // the old outfit could stay visible.
    skeleton->SetSlotsToSetupPose();
}

void DollOutfitComposer::AddEquipmentSkinsTo(engine::Skin& skin) {
    const engine::Skeleton* skeleton = GetSkeleton();
    if (!skeleton) return;
    // The order decides who wins a shared skeleton slot: the dress beats the top, and the
    // underwear, coming last, beats both.
    for (const std::string* name : {&clothesSkin, &dressSkin, &pantsSkin, &skirtSkin, &hatSkin, &hairSkins,
                                    &shoesSkins, &sockSkins, &bagSkin, &glassSkins, &necklaceSkin, &underWareTop,
                                    &underWareBot}) {
        // ValidateSkin has already found the skin in the same data, so this second lookup is not
        // null.
        if (ValidateSkin(*name)) skin.AddSkin(*skeleton->Data().FindSkin(*name));
    }
}

bool DollOutfitComposer::ValidateSkin(const std::string& skinName) {
    // This is a substring test, wider than PutsNothingOn: a name such as "hat/default" is skipped
    // here without a warning, though PutsNothingOn is false for it.
    if (skinName.empty() || skinName.find("default") != std::string::npos) return false;
    const engine::Skeleton* skeleton = GetSkeleton();
    if (!skeleton) return false;
    if (skeleton->Data().FindSkin(skinName)) return true;
    ReportMissingOnce(skinName);
    return false;
}

// Works on the wired world renderer only. UpdateCombinedSkin puts the unpacked skin back, so after
// a change of clothes this must run again for the doll to use one atlas.
void DollOutfitComposer::OptimizeSkin() {
    engine::SkeletonAnimation* world = skeletonAnimation.Get();
    engine::Skeleton* skeleton = world ? world->GetSkeleton() : nullptr;
    if (!skeleton || !skeleton->GetSkin()) return;
    runtimeMaterial.clear();
    runtimeAtlas.clear();
    engine::RepackSettings settings;
    settings.sourceMaterial = skeleton->Data().Name() + "_Material";
    engine::RepackedSkin repacked = skeleton->GetSkin()->GetRepackedSkin(kRepackedSkinName, settings);
    runtimeMaterial = repacked.material;
    runtimeAtlas = repacked.texture;
    skeleton->SetSkin(repacked.skin);
    skeleton->SetSlotsToSetupPose();
}

void DollOutfitComposer::SortingLayerUI() {
    engine::SkeletonAnimation* world = skeletonAnimation.Get();
    if (!world) return;
    world->SetSortingLayerName(kSortingLayer);
    world->SetSortingOrder(kSortingOrder);
}

// Null is a normal answer, and each caller checks for it. The flag keeps the error to one line per
// doll, however often the skeleton is asked for.
engine::Skeleton* DollOutfitComposer::GetSkeleton() {
    engine::SkeletonRenderer* renderer = Renderer();
    engine::Skeleton* skeleton = renderer ? renderer->GetSkeleton() : nullptr;
    if (!skeleton && !reportedNoSkeleton_) {
        reportedNoSkeleton_ = true;
        LogError("No skeleton to dress on " + GetGameObject().Name());
    }
    return skeleton;
}

engine::SkeletonRenderer* DollOutfitComposer::Renderer() {
    // The renderer is looked up on every use: a reloaded renderer holds a new skeleton.
    if (engine::SkeletonAnimation* world = skeletonAnimation.Get()) return world;
    // Wired renderers come before those found on the doll's own object, and in both pairs the
    // world renderer comes first.
    if (engine::SkeletonGraphic* graphic = skeletonGraphic.Get()) return graphic;
    if (auto* world = GetGameObject().GetComponent<engine::SkeletonAnimation>()) return world;
    return GetGameObject().GetComponent<engine::SkeletonGraphic>();
}

std::string* DollOutfitComposer::Slot(EquipmentType equipmentType) {
    // These pointers follow the slot numbers, not the composition order above; swapping two would
    // send a piece into the wrong slot.
    return PickSlot(equipmentType, {&clothesSkin, &pantsSkin, &bagSkin, &hatSkin, &hairSkins, &glassSkins,
                                    &shoesSkins, &sockSkins, &dressSkin, &necklaceSkin, &skirtSkin});
}

std::string* DollOutfitComposer::PickSlot(EquipmentType equipmentType, const WardrobeSlots& slots) {
    if (!IsWardrobeSlot(equipmentType)) return nullptr;
    // Counting from Top turns the slot number into an index: Top gives 0 and Skirt gives 10. The
    // check above keeps other values from indexing outside the array.
    return slots[static_cast<std::size_t>(equipmentType) - static_cast<std::size_t>(EquipmentType::Top)];
}

void DollOutfitComposer::ClearClashes(EquipmentType equipmentType) {
    // Slot gives null outside the wardrobe, so ClearedBy must list wardrobe slots only. Just the
    // names are emptied; the look follows at the next composition.
    for (const EquipmentType cleared : SlotClash::ClearedBy(equipmentType)) Slot(cleared)->clear();
}

// The built-in name stands in when no catalogue is loaded, so a doll can be dressed without one.
std::string DollOutfitComposer::CatalogueUnderwearTop() {
    return AssetsManager::HasInstance() ? AssetsManager::Instance().underWareTop : AssetsManager::UnderWareTopArmor;
}

std::string DollOutfitComposer::CatalogueUnderwearBot() {
    return AssetsManager::HasInstance() ? AssetsManager::Instance().underWareBot : AssetsManager::UnderWareBotArmor;
}

void DollOutfitComposer::LogError(const std::string& message) const {
    engine::Log::Error("[" + TypeName() + "] " + message);
}

void DollOutfitComposer::ReportMissingOnce(const std::string& skinName) {
    // The insert reports false for a name already in the set, which stops a repeated warning at
    // every later composition.
    if (!reportedMissing_.insert(skinName).second) return;
    engine::Log::Warning("[" + TypeName() + "] Skin not found in the skeleton data: " + skinName);
}
