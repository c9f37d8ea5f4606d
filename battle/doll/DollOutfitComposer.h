#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/Skin.h"
#include "foundation/content/EquipmentType.h"

// What the scene wires into a doll composer: one of the two renderers; the world renderer wins when both are.
struct DollOutfitComposerFields {
    engine::WeakRef<engine::SkeletonAnimation> skeletonAnimation;
    engine::WeakRef<engine::SkeletonGraphic> skeletonGraphic;
};

// The common part of the doll composers: one skin name per clothing slot, composed after every change
// into one runtime skin "character-combined" made of the body skin and the skins of the filled slots.
// A later skin in the composition order wins where two skins cover the same skeleton slot.
class DollOutfitComposer : public engine::Component, public DollOutfitComposerFields {
public:
    void Wire(const DollOutfitComposerFields& fields) { static_cast<DollOutfitComposerFields&>(*this) = fields; }

    // The displayed slot names a doll starts with, before the editor's values.
    struct Outfit {
        std::string clothes, pants, bag, hat, hair, glass, shoes, sock, necklace, dress, skirt;
    };

    std::string baseSkin = "default";
    std::string clothesSkin, pantsSkin, bagSkin, hatSkin, hairSkins, glassSkins, shoesSkins, sockSkins,
        necklaceSkin, dressSkin, skirtSkin;
    // None until start, then the catalogue's underwear.
    std::string underWareTop, underWareBot;
    std::optional<engine::Skin> characterSkin;
    std::string runtimeMaterial, runtimeAtlas;

    // The body and the filled slots, when the doll has not been composed yet; then the underwear.
    void Start() override;

    void UpdateCharacterSkin();
    void UpdateCombinedSkin();
    void AddEquipmentSkinsTo(engine::Skin& skin);
    bool ValidateSkin(const std::string& skinName);
    // Packs the current skin into one atlas.
    void OptimizeSkin();
    void SortingLayerUI();

    // The skeleton dressed: the world renderer's, else the interface renderer's; none before either is set up.
    engine::Skeleton* GetSkeleton();

    // True when the name puts nothing on: the empty string or "default".
    static bool PutsNothingOn(const std::string& skinName) { return skinName.empty() || skinName == "default"; }

protected:
    explicit DollOutfitComposer(const Outfit& outfit);

    // The displayed slot's name; none for `None`, `UnderWare` and values beyond.
    std::string* Slot(EquipmentType equipmentType);
    // One field per wardrobe slot, `Top` to `Skirt` in slot number order.
    using WardrobeSlots = std::array<std::string*, 11>;
    static std::string* PickSlot(EquipmentType equipmentType, const WardrobeSlots& slots);
    // Every slot that clashes with the one put on becomes empty.
    void ClearClashes(EquipmentType equipmentType);
    // The body and the underwear names, the first time the doll is dressed (also before its start).
    void FirstDress();
    static std::string CatalogueUnderwearTop();
    static std::string CatalogueUnderwearBot();
    void LogError(const std::string& message) const;

private:
    engine::SkeletonRenderer* Renderer();
    void ReportMissingOnce(const std::string& skinName);

    std::set<std::string> reportedMissing_;
    bool reportedNoSkeleton_ = false;
    bool firstDressed_ = false;
};
