/*
 * Declares the popup that counts won hearts toward the next city; callers use Show and then
 * AddHeart, while the remaining steps follow from timers and tween callbacks.
 */
#pragma once

#include <optional>

#include "battle/flow/IPopupHeartProcess.h"
#include "battle/popups/BattlePopup.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/content/CityData.h"

// The hearts of a won battle filling toward the next city.
class PopupHeartProcess : public BattlePopup<IPopupHeartProcess> {
public:
    static constexpr const char* NoCityPlacement = "inter_achievement_back_home";
    // The highest amount that AddHeart replaces with a random one.
    static constexpr int SmallAmount = 20;
    static constexpr int RandomFrom = 100;
    static constexpr int RandomTo = 149;
    static constexpr float AddDelay = 1.0f;
    static constexpr float CountDuration = 1.0f;

    engine::WeakRef<engine::Label> heartTMP;
    engine::WeakRef<engine::GameObject> heart;
    engine::WeakRef<engine::ParticleSystem> heartFx;
    engine::WeakRef<engine::Image> processImage;
    engine::WeakRef<engine::Image> processShadowImage;
    engine::WeakRef<engine::Label> processTMP;
    engine::WeakRef<engine::Button> continueBtn;
    engine::WeakRef<engine::Label> continueText;

    void Show(bool usingBG) override;
    void AddHeart(int heartAmount) override;
    void AddHeartCompleted();
    bool GetBoolUnlockNewCity() const;
    void UnlockNewCity();
    void ShowUpdateRank();

    int HeartRequire() const { return _heartRequire; }

    static PopupHeartProcess& Build(engine::Transform& parent);

private:
    void Fill(int amount, int oldPercent);

    // Copied from the city by Show; until a city has been found it stays 0.
    int _heartRequire = 0;
    // A copy of the city's data, so it does not depend on the manager's pointer staying valid
    // between Show and the delayed Fill. Empty means there is no city to fill, which AddHeart
    // checks first.
    std::optional<CityData> _nextCityData;
};
