/*
 * Declares the popup for a newly reached city: the parts that Build fills in, the skin names that
 * make up the banner, and the state kept from one Show to the next. The parts are weak references,
 * so each use has to check that the part still exists.
 */
#pragma once

#include <optional>
#include <string>

#include "battle/flow/IBattleScreen.h"
#include "battle/popups/BattlePopup.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/Skin.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/content/CityData.h"

// The banner of the city the hearts have reached; the get button leads on to the rank screen.
class PopupUnlockNewCity : public BattlePopup<IBattleScreen> {
public:
    static constexpr const char* GetPlacement = "inter_pk_city_get";
    static constexpr const char* HomePlacement = "inter_home";
    static constexpr const char* SkeletonFolder = "Skeleton/";

    engine::WeakRef<engine::GameObject> lightCircle;
    engine::WeakRef<engine::Button> adsButton;
    engine::WeakRef<engine::SkeletonGraphic> city;
    std::string baseSkin = "default";
    std::string currentBanner = "Banner/Ribbon";
    std::string idleAnim = "Idle";
    engine::WeakRef<engine::Image> cityIcon;

    void Start() override;
    void Show(bool usingBG) override;
    void LoadBanner();
    void LoadCoinAndStar();
    void GetReward();
    void ShowSeries();
    void UpdateCharacterSkin();
    void UpdateCombinedSkin();
    void AddEquipmentSkinsTo(engine::Skin& combinedSkin);
    engine::Skeleton* Skeleton() const;

    const std::optional<CityData>& City() const { return _cityData; }

    static PopupUnlockNewCity& Build(engine::Transform& parent);

private:
    void Bind();
    void GetStep();

    // Set by the first Bind, which both Start and Show call.
    bool _bound = false;

    // The city of the latest Show, empty when there was no next one.
    std::optional<CityData> _cityData;
    // The base layer, to which UpdateCombinedSkin adds the city's skin and the ribbon in a
    // separate skin.
    std::optional<engine::Skin> _skin;
    std::string _skinName;
};
