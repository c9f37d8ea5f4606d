#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "battle/flow/BattleServices.h"
#include "battle/flow/GameLevelManager.h"
#include "battle/flow/GamePlayScoring.h"
#include "battle/flow/ICatwalkHost.h"
#include "battle/flow/IDollHost.h"
#include "battle/flow/IOpponentDoll.h"
#include "battle/flow/IPlayerDoll.h"
#include "battle/flow/SuitSet.h"
#include "battle/stage/CameraController.h"
#include "battle/stage/CentrePoint.h"
#include "battle/stage/IStageBattle.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "foundation/content/DollSkin.h"
#include "foundation/content/EquipmentType.h"
#include "foundation/content/ThemeItemType.h"
#include "foundation/core/CustomDictionary.h"
#include "foundation/core/EventCallback.h"

class GamePlayUI;
class TutorialPK;

// The controller of one PK battle, at the centre of the battle scene: sets the battle up, lets the
// dolls walk while the topic triggers open the pickers, runs the poses and the judging, decides the
// end and leaves for home, a replay or a new battle. All its timing runs on scaled game time.
class GamePlayManager : public engine::Component,
                        public GamePlayScoring,
                        public ICatwalkHost,
                        public IStageBattle,
                        public IDollHost {
public:
    // The battle's timetable, in seconds of scaled game time from the start of each phase.
    struct Timetable {
        // The end of the catwalk, from the end trigger.
        static constexpr float FaceTheJudges = 0.0f;
        static constexpr float ShowPose = 0.5f;
        static constexpr float CloseCatwalkAfterPose = 2.0f;
        static constexpr float CloseCatwalkWithoutPose = 0.5f;
        // From each closing of the pose selector.
        static constexpr float OpponentCatwalk = 1.0f;
        static constexpr float PlayerIdle = 2.0f;
        // The opponent's pose.
        static constexpr float OpponentFacesTheJudges = 0.0f;
        static constexpr float OpponentEmoji = 1.0f;
        static constexpr float OpponentPose = 1.5f;
        static constexpr float OpponentPosed = 3.0f;
        // The player's judging walk starts this long after the opponent's marks.
        static constexpr float PlayerWalk = 1.0f;
        // From the end to the verdict's scene.
        static constexpr float Verdict = 0.2f;
        // The walk starts this long after the theme banner has gone.
        static constexpr float IdolWait = 0.1f;
        // From the interstitial's close to leaving the battle.
        static constexpr float Exit = 0.3f;
    };
    static constexpr int PoseSoundChoices = 3;
    static constexpr const char* ReplayPlacement = "inter_pk_lose_continue";

    // The current battle's controller; none outside the battle scene.
    static GamePlayManager* Instance();
    // The current battle's screen hub; none outside the battle scene.
    static ::GamePlayUI* Hub();

    engine::WeakRef<::GamePlayUI> gamePlayUI;
    engine::WeakRef<GameLevelManager> gameLevelManager;
    ThemeItemType currentTheme = ThemeItemType::None;
    bool changeTheme = false;
    bool applyIdolSupport = false;
    engine::WeakRef<engine::Transform> dollPlayer;
    engine::WeakRef<engine::Transform> playerTargetPoint;
    IPlayerDoll* PlayerPkController = nullptr;
    engine::WeakRef<engine::Transform> opponent;
    engine::WeakRef<engine::Transform> opponentTargetPoint;
    IOpponentDoll* PkOpponentController = nullptr;
    engine::WeakRef<engine::Transform> centerPoint;
    engine::WeakRef<engine::GameObject> likeEmoji;
    engine::WeakRef<CentrePoint> centrePointManager;
    engine::WeakRef<CameraController> cameraController;
    engine::WeakRef<TutorialPK> tutorialPk;
    CustomDictionary<EquipmentType, std::string> CurrentEquips;
    BattleServices services;

    // Everything the scene hands the controller.
    struct Wiring {
        ::GamePlayUI* gamePlayUI = nullptr;
        GameLevelManager* gameLevelManager = nullptr;
        engine::Transform* dollPlayer = nullptr;
        engine::Transform* playerTargetPoint = nullptr;
        IPlayerDoll* PlayerPkController = nullptr;
        engine::Transform* opponent = nullptr;
        engine::Transform* opponentTargetPoint = nullptr;
        IOpponentDoll* PkOpponentController = nullptr;
        engine::Transform* centerPoint = nullptr;
        engine::GameObject* likeEmoji = nullptr;
        CameraController* cameraController = nullptr;
        TutorialPK* tutorialPk = nullptr;
        BattleServices services{};
    };
    void Wire(const Wiring& wiring);

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    void SwitchCameraToPlayer(bool isJudge);
    void SwitchCameraToOpponent(bool isJudge);
    void SwitchCameraToCentre() override;
    void StartLevel() override;
    void FreezeDoll(float duration, TopicType topicType);
    void PlayerEquip(const SuitSet& suit);
    void PlayerTryOn(const SuitSet& suit);
    void PlayerTryOn(const DollSkin& skin);
    void PlayerEquip(const DollSkin& skin);

    void PlayerCompleteCatwalk() override;
    void RegisterActionHidePopupPoseSelector();
    void OpponentCompleteCatwalk();
    void OpponentPosing();
    void PlayerPosing();
    void EndGame();
    void Hit() override;
    void OpponentHit();
    void PlayerHit();

    bool GetBoolShowIdol() const;
    engine::Routine WaitForIdolCalling();
    void ShowPopupIdol();
    void SetupPlayerLose();
    void MakePerfect();

    void LoadMain(const std::string& position);
    void Replay();
    void NewBattle();

    // The catwalk triggers.
    std::optional<float> DollPlayerZ() const override;
    void ShowPopupPicker(TopicType topicType) override;
    void StopAll() override;

    // The stage and cameras.
    engine::Transform* CenterPoint() const override { return centerPoint.Get(); }
    engine::Transform* DollPlayer() const override { return dollPlayer.Get(); }
    engine::Transform* Opponent() const override { return opponent.Get(); }
    bool ChangeTheme() const override { return changeTheme; }
    IStageScreen* GamePlayUI() const override;
    void StartWaitForIdolCalling() override;

    CustomDictionary<EquipmentType, std::string>& Equips() override { return CurrentEquips; }

    // The player's and the opponent's actors; a stand-in that does nothing when the scene lacks one.
    IPlayerDoll& Player() const;
    IOpponentDoll& Rival() const;
    bool IsOpponentPosing() const { return _opponentIsPosing; }
    bool IsEndGame() const { return _endGame; }
    const std::array<std::string, 4>& MusicsName() const { return _musicsName; }

private:
    // Every scene component that talks back to the battle is bound to it.
    void BindScene();
    // The named steps of the timetable.
    void FaceTheJudges();
    void ShowPose();
    void CloseCatwalk();
    void OnPoseSelectorHidden();
    void PlayerIdle();
    void OpponentFacesTheJudges();
    void OpponentShowsEmoji();
    void OpponentPoses();
    void OpponentPosed();
    void ShowOpponentScore();
    void OpponentScoreShown();
    void WalkToTheJudges();
    void ShowPlayerScore();
    void Verdict();
    void WinWithAttack(const std::string& attack);
    void FinishEnd();
    // A step of this battle as a callback; a step handed to another component does nothing once
    // the battle has gone.
    std::function<void()> Step(void (GamePlayManager::*step)());
    void SetMovingX(bool movingX);
    void SwitchCamera(engine::Transform* target, bool isJudge);
    void ShowEndPopup(bool isWin);
    static void PlaySound(const std::string& soundName);

    EventCallback _actionHidePopupPoseSelector;
    std::string _storedPose;
    std::array<std::string, 4> _musicsName{"Pk_mode1", "Pk_mode2", "Pk_mode3", "Pk_mode4"};
    bool _opponentIsPosing = false;
    bool _endGame = false;
};
