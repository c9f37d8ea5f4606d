/*
 * Declares the popup that closes a battle, reached by its callers through IPopupEndGame.
 * ShowEndGamePopup receives the result, and IsWin and Coin let others read the outcome and the
 * amount without changing them. The scene objects are held by weak references, so the popup does
 * not keep its widgets alive, and code that uses one has to allow for it being gone.
 */
#pragma once

#include <string>
#include <vector>

#include "battle/flow/IPopupEndGame.h"
#include "battle/popups/BattlePopup.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/UIParticle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

// The end of a battle: a win pays the coins of the zone under the sweeping arrow for a video, or
// the plain reward; a loss offers home, a replay or a new battle.
class PopupEndGame : public BattlePopup<IPopupEndGame> {
public:
    static constexpr const char* VideoPlacement = "video_reward_win";
    static constexpr const char* NewBattlePlacement = "video_new_battle";
    static constexpr const char* HomePlacement = "inter_pk_lose_home";
    static constexpr const char* ZonesAsset = "Battle/RewardZones";
    static constexpr float NoThanksDelay = 2.0f;
    static constexpr float ArrowLeg = 1.0f;
    static constexpr float PayDelay = 0.7f;
    static constexpr float VideoNextDelay = 1.5f;
    static constexpr float PlainNextDelay = 1.0f;

    std::vector<engine::WeakRef<engine::RectTransform>> points;
    engine::WeakRef<engine::Transform> arrow;
    engine::WeakRef<engine::Button> getRewardBtn;
    engine::WeakRef<engine::Button> noThankBtn;
    engine::WeakRef<engine::Button> continueBtn;
    engine::WeakRef<engine::Button> homeBtn;
    engine::WeakRef<engine::Button> replayBtn;
    engine::WeakRef<engine::Button> newBattleBtn;
    engine::WeakRef<engine::GameObject> winPopup;
    engine::WeakRef<engine::GameObject> losePopup;
    engine::WeakRef<engine::Label> coinTMP;
    engine::WeakRef<engine::UIParticle> winfx;
    engine::WeakRef<engine::ParticleSystem> coinFx;
    engine::WeakRef<engine::Transform> left;
    engine::WeakRef<engine::Transform> right;
    // Holds plain positions, not references, so the stored points do not follow a transform that
    // moves later.
    std::vector<engine::Vector3> path;

    void Update() override;
    void ShowEndGamePopup(bool isWin) override;
    void ActiveWinPopup();
    void ActiveLosePopup();
    void PlayArrow();
    int GetCoin();
    void GetRewardAdsFinished();
    void NewBattle();

    bool IsWin() const { return _isWin; }
    int Coin() const { return _coin; }

    // The zone names (each with its multiplier) come from the battle's data.
    static PopupEndGame& Build(engine::Transform& parent, const std::vector<std::string>& zoneNames);
    // Gives a list of the type that Build takes as zoneNames; being static, it can run before a
    // popup exists.
    static std::vector<std::string> LoadZoneNames();

private:
    void GetReward();
    void PlainReward();
    void ShowNoThanks();
    void Next();
    // Returns a pointer, so a caller has to handle null as well as a zone; the zone is not the
    // caller's to delete.
    const engine::RectTransform* ZoneUnderArrow() const;
    void DropRewardListeners();
    void PlayCoinFx();

    bool _getReward = false;
    bool _isWin = false;
    bool _isAds = false;
    // Coin() reports 0 until an amount has been stored here.
    int _coin = 0;
};
