#pragma once

#include <array>
#include <vector>

#include "battle/flow/BattleHubWiring.h"
#include "battle/flow/GameLevelManager.h"
#include "battle/flow/ItemSelectorInfo.h"
#include "battle/flow/ScoreDisplay.h"
#include "battle/flow/TopicPicker.h"
#include "battle/stage/IStageScreen.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"
#include "foundation/content/SpecialPosition.h"
#include "foundation/ui/ICanvasBackground.h"

class GamePlayManager;

// The battle scene's screen hub: every popup and panel of the battle, the one dimmer behind them
// and the settings button; prepares them at the battle's start and opens each with its arguments.
class GamePlayUI : public engine::Component,
                   public BattleHubWiring,
                   public TopicPicker,
                   public ScoreDisplay,
                   public IStageScreen,
                   public ICanvasBackground {
public:
    static constexpr float LoadingEndSeconds = 2.0f;
    static constexpr float BannerSeconds = 2.5f;
    static constexpr float EndPopupSeconds = 1.0f;
    static constexpr const char* PosePlacement = "inter_pk_pose";
    static constexpr const char* EndPlacement = "inter_pk_end";

    // The scene's screens, fields of this hub (see BattleHubWiring).
    using Wiring = BattleHubWiring;
    void Wire(const Wiring& wiring);

    void Start() override;
    void Setup();
    void Loading();

    // The shared dimmer, switched by the screens as they show and hide.
    void ActiveCanvasBackground() override;
    void InactiveCanvasBackground() override;

    void ShowPanelLiveStream();
    void HidePanelLiveStream();
    void HidePopupPicker();
    void HideScore();
    void ShowPopupMakePerfect();
    void HidePopupMakePerfect();
    void ShowPopupSpecialItem(const SpecialPosition& specialPosition);
    void HidePopupSpecialItem();
    void ShowPopupPoseSelector();
    void SetupPoseSelector();
    void HidePopupPoseSelector();
    void ShowPopupAttackSelector();
    void SetupAttackSelector();
    void HidePopupAttackSelector();
    // Once per battle; later calls do nothing.
    void ShowPopupEndGame(bool isWin);
    void ShowPopupHeartProcess();
    void ShowPopupUnlockNewCity();
    void ShowPopupUnlockRank(bool isAddExp);
    void PopupUnlockRank();
    void ShowBannerCity();
    void HideBannerCity() override;
    void ShowPopupIdolCalling();
    void HidePopupIdolCalling();
    void ShowPopupRewardRanking();
    void HidePopupRewardRanking();
    void ShowPopupUnlockNewTheme();
    void HidePopupUnlockNewTheme();
    void ShowPopupRankProcess();
    void HidePopupRankProcess();
    void DisableSettingButton();

    engine::Routine WaitForIdolCalling();
    bool IsBannerCityActive() const;

    // Hearts of a won battle from the final likes, raised by the heart upgrade.
    int CalculateHeart() const;
    // EXP of a won battle, raised by the body upgrades done today.
    static int CalculateExp();
    std::vector<ItemSelectorInfo> LoadPoses();
    std::vector<ItemSelectorInfo> LoadAttacks();

    const GameLevelManager* LevelManager() const { return _levelManager; }
    bool IsShowPopupEndGame() const { return _isShowPopupEndGame; }

private:
    void EndLoading();
    void OpenEndGame(bool isWin);
    void ApplyPose(int index, const std::string& animationName);
    void ApplyAttack(int index, const std::string& animationName, const std::string& sfxName);
    static void SetObjectActive(engine::GameObject* object, bool active);
    static void LogEvent(const std::string& eventName, int poseNumber);
    GamePlayManager* Battle() const;

    GameLevelManager* _levelManager = nullptr;
    bool _isShowPopupEndGame = false;
};
