#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/doll/MixAndMatchDollSelfCare.h"
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "foundation/content/EquipmentType.h"

namespace SelfCare {

class DollEffectUI;
class DollZoomers;
class InventoryGridAdapter;

// What the scene wires into the makeover doll's controller; the wardrobe's grids join it once built.
struct SelfCareDollControllerFields {
    engine::WeakRef<MixAndMatchDollSelfCare> mixAndMatchDoll;
    engine::WeakRef<DollEffectUI> dollEffectUI;
    engine::WeakRef<DollZoomers> dollZoomers;
    engine::WeakRef<engine::SkeletonGraphic> skeletonAnimation;
    std::string idleAnim = "Gameplay/Idle";
};

// The makeover scene's doll controller, which the wardrobe cells, the pose and fight cards and the
// makeover screen all talk to: the try-on map (what each slot shows now, apart from the saved outfit),
// dressing again from the saved outfit, the grids' refresh, the framing per slot and one-shot
// animations that fall back to idle.
class SelfCareDollController : public engine::Component, public SelfCareDollControllerFields {
public:
    using TryOnMap = std::map<EquipmentType, std::string>;

    static SelfCareDollController* Instance() { return instance_.Get(); }

    void Wire(const SelfCareDollControllerFields& fields) { static_cast<SelfCareDollControllerFields&>(*this) = fields; }
    // The running controller's doll effects, or null when either is gone.
    static DollEffectUI* Effects() {
        SelfCareDollController* controller = Instance();
        return controller ? controller->dollEffectUI.Get() : nullptr;
    }

    std::vector<engine::WeakRef<InventoryGridAdapter>> gridAdapters;
    // Published by the scale adjuster when it starts.
    float offset = 0.0f;

    void OnCreate() override;
    void OnDestroy() override;
    // Dresses the doll from the saved outfit (also the makeover screen's reset).
    void Start() override;

    const TryOnMap& GetTryOnId();
    void SetTryOnId(EquipmentType equipmentType, const std::string& armor);
    void ValidEquip(EquipmentType equipmentType);
    void TryOnForValid(EquipmentType equipmentType, const std::string& armor);
    void Recruit();
    void OnReset();
    void Zoomer(EquipmentType equipmentType);
    void MoveToDefault();
    void Action(const std::string& animationName);
    void SetCurrentSkin();
    void TryOn(const std::string& itemSkin, EquipmentType equipmentType);
    void Equip(const std::string& itemSkin, EquipmentType equipmentType);

private:
    static inline engine::WeakRef<SelfCareDollController> instance_;
    TryOnMap tryOnId;
};

}  // namespace SelfCare
