/*
 * Runs a battle from the catwalk to the verdict as a chain of timed steps and completion
 * callbacks. The player's pose leads to the special-item offer or straight to judging; hiding the
 * pose selector starts the opponent's turn; then the opponent and the player each walk up and get
 * their scores, and EndGame settles the result. Each step starts the next, so one that drops its
 * callback stops the battle. Dolls, camera, hub and level are reached through wired references, so
 * Wire must run before OnCreate. Leaving for home or another battle goes through BattleServices.
 */
#include "battle/flow/GamePlayManager.h"

#include <algorithm>

#include "battle/flow/AbsentDoll.h"
#include "battle/flow/BattleTimers.h"
#include "battle/flow/GameConfig.h"
#include "battle/flow/GamePlayUI.h"
#include "battle/flow/TopicBase.h"
#include "battle/popups/TutorialPK.h"
#include "engine/core/Engine.h"
#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"
#include "foundation/app/AudioManager.h"
#include "foundation/app/ISceneChanger.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/content/ConfigGame.h"
#include "foundation/core/DebugExtensions.h"
#include "foundation/core/DelayCall.h"
#include "foundation/core/EventDispatcher.h"
#include "foundation/save/PlayerPrefsData.h"
#include "toolkit/analytics/NqAnalytics.h"

namespace {
GamePlayManager*& InstanceSlot() {
    static GamePlayManager* instance = nullptr;
    return instance;
}

const std::vector<PoseData>& Poses() {
    // The static empty list gives callers a valid reference when there is no AssetsManager, so
    // they test for empty and not for null.
    static const std::vector<PoseData> none;
    return AssetsManager::HasInstance() ? AssetsManager::Instance().posesData.poses : none;
}

void LogLoadingStart() {
    if (NqToolKit::NqAnalytics* analytics = NqToolKit::NqAnalytics::Instance()) analytics->LoadingStart();
}
}  // namespace

GamePlayManager* GamePlayManager::Instance() { return InstanceSlot(); }

::GamePlayUI* GamePlayManager::Hub() {
    GamePlayManager* battle = Instance();
    return battle ? battle->gamePlayUI.Get() : nullptr;
}

void GamePlayManager::Wire(const Wiring& wiring) {
    gamePlayUI = wiring.gamePlayUI;
    gameLevelManager = wiring.gameLevelManager;
    dollPlayer = wiring.dollPlayer;
    playerTargetPoint = wiring.playerTargetPoint;
    PlayerPkController = wiring.PlayerPkController;
    opponent = wiring.opponent;
    opponentTargetPoint = wiring.opponentTargetPoint;
    PkOpponentController = wiring.PkOpponentController;
    centerPoint = wiring.centerPoint;
    likeEmoji = wiring.likeEmoji;
    cameraController = wiring.cameraController;
    tutorialPk = wiring.tutorialPk;
    services = wiring.services;
}

void GamePlayManager::OnCreate() {
    // Published before the scene is bound, so code reached from BindScene or Init can already find
    // the battle through Instance().
    InstanceSlot() = this;
    IDollHost::Register(this);
    // Looked up before BindScene, which binds the centre point found here.
    if (engine::Transform* centre = centerPoint.Get()) centrePointManager = centre->GetComponent<CentrePoint>();
    // ConfigGame outlives the scene, so the last battle's topic would otherwise still be set.
    ConfigGame::topicType = TopicType::None;
    BindScene();
    Player().Init();
}

void GamePlayManager::BindScene() {
    ::GamePlayUI* ui = gamePlayUI.Get();
    ILiveStreamPanel* panel = ui ? ui->panelLiveStream : nullptr;
    BindScoreViews(PlayerPkController, panel);
    // Bound at creation because the level manager's Start writes isSpecialMode through this
    // pointer.
    if (GameLevelManager* level = gameLevelManager.Get()) level->Bind(this, panel);
    if (CameraController* camera = cameraController.Get()) camera->Bind(this);
    if (CentrePoint* centre = centrePointManager.Get()) centre->Bind(this);
    for (TopicBase* topic : GetEngine().FindAll<TopicBase>(true)) topic->Bind(this);
}

void GamePlayManager::Start() {
    Player().Setup();
    if (CameraController* camera = cameraController.Get()) camera->StartCameraOverview();
    ResetPlayerChoices();
    SwitchCameraToPlayer(false);
    applyIdolSupport = false;
    if (AudioManager::HasInstance()) {
        AudioManager& audio = AudioManager::Instance();
        audio.StopMusic();
        // The drawn number indexes _musicsName directly, so the list must keep at least one name.
        audio.PlayMusic(_musicsName[engine::Random::Range(0, static_cast<int>(_musicsName.size()))]);
    }
}

void GamePlayManager::OnDestroy() {
    // If a newer battle has already taken the slot, destroying the old one must not clear it.
    if (InstanceSlot() == this) InstanceSlot() = nullptr;
    IDollHost::Unregister(this);
    // The bus outlives the battle; a posting after the scene has gone must not reach it.
    if (EventDispatcher::HasInstance() && _actionHidePopupPoseSelector) {
        EventDispatcher::Instance().RemoveListener(EventID::HidePoseSelector, _actionHidePopupPoseSelector);
    }
}

IPlayerDoll& GamePlayManager::Player() const {
    return PlayerPkController ? *PlayerPkController : static_cast<IPlayerDoll&>(AbsentDoll::Shared());
}

IOpponentDoll& GamePlayManager::Rival() const {
    return PkOpponentController ? *PkOpponentController : static_cast<IOpponentDoll&>(AbsentDoll::Shared());
}

// Inside this class the plain name GamePlayUI means this method, which is why the type is written
// with a leading :: elsewhere.
IStageScreen* GamePlayManager::GamePlayUI() const { return gamePlayUI.Get(); }

void GamePlayManager::SwitchCamera(engine::Transform* target, bool isJudge) {
    CameraController* camera = cameraController.Get();
    // Without a camera or a target the view stays where it is.
    if (!camera || !target) return;
    isJudge ? camera->SwitchTargetCameraJudge(*target) : camera->SwitchTargetCamera(*target);
}

void GamePlayManager::SwitchCameraToPlayer(bool isJudge) { SwitchCamera(dollPlayer.Get(), isJudge); }

void GamePlayManager::SwitchCameraToOpponent(bool isJudge) { SwitchCamera(opponent.Get(), isJudge); }

void GamePlayManager::SwitchCameraToCentre() { SwitchCamera(centerPoint.Get(), false); }

void GamePlayManager::StartLevel() { SwitchCameraToCentre(); }

void GamePlayManager::FreezeDoll(float duration, TopicType topicType) {
    Player().Freeze(duration, topicType);
    SwitchCameraToPlayer(false);
}

void GamePlayManager::PlayerEquip(const SuitSet& suit) {
    Player().Equip(suit.armor, suit.equipmentType, true);
    Player().UnFreeze(TopicType::None);
}

void GamePlayManager::PlayerTryOn(const SuitSet& suit) { Player().TryOn(suit.armor, suit.equipmentType); }

// The wardrobe item's skeleton skin is the one worn.
void GamePlayManager::PlayerTryOn(const DollSkin& skin) { Player().TryOn(skin.armor, skin.equipmentType); }

void GamePlayManager::PlayerEquip(const DollSkin&) {}

// The end of the catwalk: the judges' close-up, the stored pose, then the special item or the judging.
void GamePlayManager::PlayerCompleteCatwalk() {
    DebugExtensions::Log(*this, "PlayerCompleteCatwalk");
    // Read once for the whole sequence, so ShowPose and the choice of closing time below agree
    // even if the saved pose changes meanwhile.
    _storedPose = PlayerPrefsData::CurrentPose();
    auto sequence = engine::Tweens::CreateSequence(*this);
    sequence->SetOwner(*this);
    sequence->InsertCallback(Timetable::FaceTheJudges, Step(&GamePlayManager::FaceTheJudges));
    sequence->InsertCallback(Timetable::ShowPose, Step(&GamePlayManager::ShowPose));
    sequence->InsertCallback(_storedPose.empty() ? Timetable::CloseCatwalkWithoutPose : Timetable::CloseCatwalkAfterPose,
                             Step(&GamePlayManager::CloseCatwalk));
}

void GamePlayManager::FaceTheJudges() {
    // Must happen before CloseCatwalk posts HidePoseSelector, or nothing would start the
    // opponent's turn.
    RegisterActionHidePopupPoseSelector();
    SwitchCameraToPlayer(true);
    Player().PlayAnimation(AnimationType::Idle, 0, true);
}

void GamePlayManager::ShowPose() {
    Player().ShowEmoji();
    // The emoji shows with or without a pose; the rest of the step needs one.
    if (_storedPose.empty()) return;
    Player().SetPose(_storedPose);
    Player().AddAnimation(AnimationType::Idle, 0, true);
    // One of the first poses' sounds, whichever pose is stored.
    const auto& poses = Poses();
    // Capped by the catalogue's size, so the index stays inside it: with two poses and a larger
    // PoseSoundChoices, the draw is 0 or 1.
    const int choices = std::min(PoseSoundChoices, static_cast<int>(poses.size()));
    if (choices == 0) {
        DebugExtensions::LogError(*this, "No pose in the catalogue to sound");
        return;
    }
    PlaySound(poses[static_cast<std::size_t>(engine::Random::Range(0, choices))].sfxName);
}

void GamePlayManager::CloseCatwalk() {
    Player().HideEmoji();
    if (isSpecialMode) {
        ::GamePlayUI* ui = gamePlayUI.Get();
        GameLevelManager* level = gameLevelManager.Get();
        if (ui && level && ui->popupSpecialItem) {
            // The battle pauses at the offer: this path returns without posting HidePoseSelector,
            // so the opponent's turn waits until that event is posted elsewhere.
            ui->popupSpecialItem->ShowPopupSpecialItem(level->SpecialFormal);
            return;
        }
        DebugExtensions::LogError(*this, "No special-item offer to open: judging at once");
    }
    // OnPoseSelectorHidden answers this event and schedules the opponent's catwalk, so the post
    // moves the battle on even when no selector is open.
    EventDispatcher::Instance().PostEvent(EventID::HidePoseSelector);
    Jugdes();
}

void GamePlayManager::RegisterActionHidePopupPoseSelector() {
    EventDispatcher& bus = EventDispatcher::Instance();
    // Clears the listeners of this event whoever added them, so a repeated catwalk can't start the
    // opponent's turn twice. Anything else that listens to HidePoseSelector has to register after
    // this point.
    bus.RemoveAllListener(EventID::HidePoseSelector);
    // Removed from the bus when the battle goes.
    _actionHidePopupPoseSelector = EventCallback([this](const std::any&) { OnPoseSelectorHidden(); });
    bus.RegisterListener(EventID::HidePoseSelector, _actionHidePopupPoseSelector);
}

void GamePlayManager::OnPoseSelectorHidden() {
    // Both delays count from the same moment, so the Timetable values decide which step runs
    // first, not the order of these lines.
    BattleTimers::After(*this, Timetable::OpponentCatwalk, &GamePlayManager::OpponentCompleteCatwalk);
    BattleTimers::After(*this, Timetable::PlayerIdle, &GamePlayManager::PlayerIdle);
}

void GamePlayManager::PlayerIdle() { Player().PlayAnimation(AnimationType::Idle, 0, true); }

// The opponent's pose before the judges.
void GamePlayManager::OpponentCompleteCatwalk() {
    auto sequence = engine::Tweens::CreateSequence(*this);
    sequence->SetOwner(*this);
    sequence->InsertCallback(Timetable::OpponentFacesTheJudges, Step(&GamePlayManager::OpponentFacesTheJudges));
    sequence->InsertCallback(Timetable::OpponentEmoji, Step(&GamePlayManager::OpponentShowsEmoji));
    sequence->InsertCallback(Timetable::OpponentPose, Step(&GamePlayManager::OpponentPoses));
    sequence->InsertCallback(Timetable::OpponentPosed, Step(&GamePlayManager::OpponentPosed));
}

void GamePlayManager::OpponentFacesTheJudges() {
    SwitchCameraToOpponent(true);
    Rival().PlayAnimation(AnimationType::Idle, 0, true);
}

void GamePlayManager::OpponentShowsEmoji() { Rival().ShowEmoji(); }

void GamePlayManager::OpponentPoses() {
    const auto& poses = Poses();
    if (poses.empty()) {
        DebugExtensions::LogError(*this, "No pose in the catalogue for the opponent");
        return;
    }
    // Drawn from the whole catalogue, unlike the player's sound; here the sound and the animation
    // belong to the same pose.
    const PoseData& pose = poses[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(poses.size())))];
    PlaySound(pose.sfxName);
    Rival().SetPose(pose.animationName);
}

void GamePlayManager::OpponentPosed() {
    Rival().HideEmoji();
    Rival().AddAnimation(AnimationType::Idle, 0, true);
    OpponentPosing();
}

void GamePlayManager::SetMovingX(bool movingX) {
    if (CentrePoint* centre = centrePointManager.Get()) centre->movingX = movingX;
}

// The judging walk: the opponent to its mark and its marks, then the player to hers and hers.
void GamePlayManager::OpponentPosing() {
    // The judging walk runs once: later calls return here, so the scores aren't shown again.
    if (_opponentIsPosing) return;
    _opponentIsPosing = true;
    SwitchCameraToOpponent(false);
    if (CentrePoint* centre = centrePointManager.Get()) centre->SetFollowOpponent();
    SetMovingX(true);
    engine::Transform* target = opponentTargetPoint.Get();
    if (!target) {
        DebugExtensions::LogError(*this, "No target point for the opponent");
        // OnPosing takes a reference, so the battle's own transform stands in and the walk can
        // still be asked for, with its callback that shows the score.
        target = &GetTransform();
    }
    Rival().OnPosing(*target, Step(&GamePlayManager::ShowOpponentScore));
}

void GamePlayManager::ShowOpponentScore() {
    // The false marks the opponent's score. The hub gets OpponentScoreShown as its completion, and
    // that is what sends the player walking.
    if (::GamePlayUI* ui = gamePlayUI.Get()) ui->ShowScore(opponentScoreGroup, false, Step(&GamePlayManager::OpponentScoreShown));
}

void GamePlayManager::OpponentScoreShown() {
    // The centre point stops moving between the two walks; WalkToTheJudges turns it on again.
    SetMovingX(false);
    PlayerPosing();
}

void GamePlayManager::PlayerPosing() {
    SwitchCameraToPlayer(false);
    if (CentrePoint* centre = centrePointManager.Get()) centre->SetFollowPlayer();
    // The camera and the centre point turn to the player at once, and the walk follows after this
    // delay.
    BattleTimers::After(*this, Timetable::PlayerWalk, &GamePlayManager::WalkToTheJudges);
}

void GamePlayManager::WalkToTheJudges() {
    SetMovingX(true);
    engine::Transform* target = playerTargetPoint.Get();
    if (!target) {
        DebugExtensions::LogError(*this, "No target point for the player");
        target = &GetTransform();
    }
    Player().OnPosing(*target, Step(&GamePlayManager::ShowPlayerScore));
}

void GamePlayManager::ShowPlayerScore() {
    // The last link of the judging walk: once the player's score has been shown, FinishEnd moves
    // on to the verdict.
    if (::GamePlayUI* ui = gamePlayUI.Get()) ui->ShowScore(playerScoreGroup, true, Step(&GamePlayManager::FinishEnd));
}

void GamePlayManager::FinishEnd() {
    SetMovingX(false);
    SwitchCameraToCentre();
    EndGame();
}

void GamePlayManager::EndGame() {
    // Keeps a second call from judging the dolls again and scheduling another verdict.
    if (_endGame) return;
    _endGame = true;
    Player().Judge();
    Rival().Judge();
    BattleTimers::After(*this, Timetable::Verdict, &GamePlayManager::Verdict);
}

void GamePlayManager::Verdict() {
    SwitchCameraToPlayer(false);
    const std::string attack = PlayerPrefsData::CurrentAttack();
    // There are three endings. A win with a stored attack plays it and leaves the popup to Hit; a
    // win without one dances and opens the popup at once; any other result opens the losing popup,
    // hides the opponent and makes the player cry.
    if (IsWin() && !attack.empty()) {
        WinWithAttack(attack);
    } else if (IsWin()) {
        Player().PlayAnimation(AnimationType::Dance, 0, true);
        ShowEndPopup(true);
    } else {
        ShowEndPopup(false);
        Rival().SetDollActive(false);
        Player().PlayAnimation(AnimationType::Cry, 0, true);
        PlaySound("Crying_sfx");
    }
}

// The end popup waits for the attack's hit event (Hit).
void GamePlayManager::WinWithAttack(const std::string& attack) {
    Player().SetAttack(attack);
    Rival().Hit();
    Player().AddAnimation(AnimationType::Dance, 0, true);
}

void GamePlayManager::Hit() {
    // After a loss the event is ignored, because Verdict has already opened the popup.
    if (IsWin()) OpponentHit();
}

void GamePlayManager::OpponentHit() {
    Rival().Hit();
    SwitchCameraToPlayer(false);
    ShowEndPopup(true);
}

void GamePlayManager::PlayerHit() {
    Player().Hit();
    SwitchCameraToOpponent(true);
    ShowEndPopup(false);
}

void GamePlayManager::ShowEndPopup(bool isWin) {
    if (::GamePlayUI* ui = gamePlayUI.Get()) ui->ShowPopupEndGame(isWin);
}

bool GamePlayManager::GetBoolShowIdol() const {
    const GameConfig& config = GameConfig::Instance();
    const int day = PlayerPrefsData::PK_DayNo();
    // With the built-in start level of 3, day 4 qualifies, day 2 is too early and day 5 is odd.
    // The level itself doesn't count, as the comparison is strict.
    return day % 2 == 0 && day > config.levelShowIdolCalling && config.enableIdolCalling;
}

engine::Routine GamePlayManager::WaitForIdolCalling() {
    while (gamePlayUI && gamePlayUI->IsBannerCityActive()) co_await engine::NextFrame{};
    // Starts counting only after the city banner has closed, so the call never opens over it.
    co_await engine::WaitSeconds{Timetable::IdolWait};
    ::GamePlayUI* ui = gamePlayUI.Get();
    if (GetBoolShowIdol()) {
        if (ui) ui->ShowPopupIdolCalling();
        // The idol call takes the place of the normal opening: the live-stream panel isn't shown
        // and the player isn't activated by this routine.
        co_return;
    }
    co_await engine::NextFrame{};
    // The hub is fetched again because a frame has passed since the last lookup and it may have
    // gone.
    if (::GamePlayUI* shown = gamePlayUI.Get()) shown->ShowPanelLiveStream();
    Player().Active();
}

void GamePlayManager::StartWaitForIdolCalling() { StartRoutine(WaitForIdolCalling()); }

void GamePlayManager::ShowPopupIdol() { StartWaitForIdolCalling(); }

void GamePlayManager::SetupPlayerLose() { Rival().PlayAnimation(AnimationType::Dance, 0, true); }

void GamePlayManager::MakePerfect() {}

void GamePlayManager::LoadMain(const std::string& position) {
    // A second press of a home button while home loads shows and loads nothing more.
    if (ISceneChanger::LeavePending()) return;
    // Marked before the advertisement and the delay, so presses made during either are already
    // turned away.
    ISceneChanger::MarkLeaving();
    BattleServices::ShowLoadingOverlay();
    BattleServices::ShowInterstitial(position, [] {
        // The callback captures nothing from the battle, so it can still load home if the battle
        // has gone by then.
        DelayCall::Call(Timetable::Exit, [] { BattleServices::LoadScene(BattleServices::MainScene); });
    });
}

void GamePlayManager::Replay() {
    LogLoadingStart();
    // A copy goes into the callbacks instead of this, because the battle may end before the
    // advertisement and the delay do. The copied find-opponent pointer is still not owned, so that
    // screen must outlive the wait.
    const BattleServices exits = services;
    BattleServices::ShowInterstitial(ReplayPlacement, [exits] {
        DelayCall::Call(Timetable::Exit, [exits] { exits.ShowFindOpponent(false); });
    });
}

void GamePlayManager::NewBattle() {
    LogLoadingStart();
    // Opens the search at once, with no interstitial, and asks for a random opponent where Replay
    // keeps the same one.
    services.ShowFindOpponent(true);
}

std::optional<float> GamePlayManager::DollPlayerZ() const {
    if (const engine::Transform* doll = dollPlayer.Get()) return doll->Position().z;
    // An empty result lets the caller tell a missing doll from one standing at z = 0.
    return std::nullopt;
}

void GamePlayManager::ShowPopupPicker(TopicType topicType) {
    if (::GamePlayUI* ui = gamePlayUI.Get()) ui->ShowPopupPicker(topicType);
}

void GamePlayManager::StopAll() { Player().StopAll(); }

void GamePlayManager::PlaySound(const std::string& soundName) { AssetsManager::PlaySound2D(soundName); }

std::function<void()> GamePlayManager::Step(void (GamePlayManager::*step)()) {
    // Dolls, tweens and the hub may keep the callback longer than the battle lives. The weak
    // reference is checked when the callback runs, so a late call does nothing instead of using a
    // destroyed battle.
    engine::WeakRef<GamePlayManager> self = this;
    return [self, step] {
        if (GamePlayManager* battle = self.Get()) (battle->*step)();
    };
}
