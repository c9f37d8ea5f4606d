/*
 * Runs the battle's screens: prepares them at the start, times the end of loading and the theme
 * banner, and shows or hides the popups on request. The pose and attack selectors are filled from
 * the asset tables, and a tap on an entry goes back to the battle through ApplyPose or
 * ApplyAttack. The battle is looked up at each use, because delayed calls and advert callbacks may
 * run when it has gone. Popups are optional: showing or hiding one that wasn't wired does nothing.
 */
#include "battle/flow/GamePlayUI.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/flow/GamePlayManager.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/core/DebugExtensions.h"
#include "foundation/core/DelayCall.h"
#include "foundation/core/EventDispatcher.h"
#include "foundation/save/PlayerPrefsData.h"
#include "toolkit/analytics/NqAnalytics.h"

namespace {
// A product beyond an int's range would be undefined to convert.
int TruncateToInt(double value) {
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    // Infinity gives 0 as well as NaN; the clamp below deals with finite values alone, and both of
    // its bounds are exact as doubles.
    if (!std::isfinite(value)) return 0;
    return static_cast<int>(std::clamp(std::trunc(value), low, high));
}

// Default services for a call made without a battle. The object is static, so the returned
// reference stays valid.
const BattleServices& NoServices() {
    static const BattleServices none;
    return none;
}
}  // namespace

GamePlayManager* GamePlayUI::Battle() const { return GamePlayManager::Instance(); }

// Overwrites the whole wiring part of this object, including members the argument leaves null, and
// touches no other state.
void GamePlayUI::Wire(const Wiring& wiring) { static_cast<Wiring&>(*this) = wiring; }

void GamePlayUI::Start() { Setup(); }

// Clears the pose selector's event first, so a listener for this battle has to be registered after
// Setup or it is lost. All screens are then activated before the first one is hidden. Without a
// battle an error is logged and the rest still runs, with null in place of the level manager and
// the opponent.
void GamePlayUI::Setup() {
    // No listener of an earlier battle may survive into this one.
    EventDispatcher::Instance().RemoveAllListener(EventID::HidePoseSelector);
    if (engine::GameObject* canvasObject = canvas.Get(); canvasObject && !canvasObject->ActiveSelf()) {
        canvasObject->SetActive(true);
    }
    const auto screens = Screens();
    for (IBattleScreen* screen : screens) {
        if (screen) screen->Active();
    }
    DisableSettingButton();
    InactiveCanvasBackground();
    for (IBattleScreen* screen : screens) {
        if (screen) screen->HideView();
    }
    GamePlayManager* battle = Battle();
    if (!battle) DebugExtensions::LogError(*this, "No battle to set the screen up for");
    _levelManager = battle ? battle->gameLevelManager.Get() : nullptr;
    BindPicker(_levelManager, popupPicker, battle, battle ? &battle->Rival() : nullptr);
    BindScorePopup(scorePopup);
    if (engine::Button* button = settingsButton.Get()) {
        // The old listeners are replaced, so running Setup again doesn't make one tap open the
        // settings twice. The callback captures nothing and so doesn't depend on this object's
        // lifetime.
        button->ReplaceListeners([] {
            AssetsManager::PlaySound2D("Click_sfx");
            BattleServices::ShowSettings();
        });
    }
    Loading();
}

// The battle's start: the end of loading at 2 s, the theme banner at 2.5 s.
void GamePlayUI::Loading() {
    // Both delays count from this call, not from each other: changing the loading time doesn't
    // move the banner.
    DelayCall::Call(*this, LoadingEndSeconds, [this] { EndLoading(); });
    DelayCall::Call(*this, BannerSeconds, [this] { ShowBannerCity(); });
}

void GamePlayUI::EndLoading() {
    if (NqToolKit::NqAnalytics* analytics = NqToolKit::NqAnalytics::Instance()) analytics->LoadingEnd();
    const GamePlayManager* battle = Battle();
    (battle ? battle->services : NoServices()).HideFindOpponent();
}

void GamePlayUI::SetObjectActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void GamePlayUI::ActiveCanvasBackground() { SetObjectActive(canvasBackground.Get(), true); }

void GamePlayUI::InactiveCanvasBackground() { SetObjectActive(canvasBackground.Get(), false); }

// Also brings back the settings button that Setup switched off; HidePanelLiveStream leaves the
// button visible.
void GamePlayUI::ShowPanelLiveStream() {
    if (engine::Button* button = settingsButton.Get()) button->GetGameObject().SetActive(true);
    if (panelLiveStream) panelLiveStream->Show(false);
}

void GamePlayUI::HidePanelLiveStream() {
    if (panelLiveStream) panelLiveStream->Hide();
}

void GamePlayUI::HidePopupPicker() {
    if (popupPicker) popupPicker->Hide();
}

void GamePlayUI::HideScore() {
    if (scorePopup) scorePopup->Hide();
}

void GamePlayUI::ShowPopupMakePerfect() {
    if (popupMakePerfect) popupMakePerfect->ShowPopupPopupMakePerfect();
}

void GamePlayUI::HidePopupMakePerfect() {
    if (popupMakePerfect) popupMakePerfect->Hide();
}

void GamePlayUI::ShowPopupSpecialItem(const SpecialPosition& specialPosition) {
    if (popupSpecialItem) popupSpecialItem->ShowPopupSpecialItem(specialPosition);
}

void GamePlayUI::HidePopupSpecialItem() {
    if (popupSpecialItem) popupSpecialItem->Hide();
}

// The selector opens from the interstitial's callback, not from this call. The callback holds a
// weak reference because the screen may be gone when it runs.
void GamePlayUI::ShowPopupPoseSelector() {
    engine::WeakRef<GamePlayUI> self = this;
    BattleServices::ShowInterstitial(PosePlacement, [self] {
        GamePlayUI* ui = self.Get();
        if (!ui) return;
        AssetsManager::PlaySound2D("Point_sfx");
        ui->SetupPoseSelector();
        if (ui->popupPoseSelector) ui->popupPoseSelector->Show(false);
    });
}

// Builds the entries afresh for each opening, before the popup is shown.
void GamePlayUI::SetupPoseSelector() {
    std::vector<ItemSelectorInfo> entries = LoadPoses();
    if (popupPoseSelector) popupPoseSelector->Setup(entries);
}

void GamePlayUI::HidePopupPoseSelector() {
    if (popupPoseSelector) popupPoseSelector->Hide();
}

void GamePlayUI::ShowPopupAttackSelector() {
    AssetsManager::PlaySound2D("Point_sfx");
    SetupAttackSelector();
    if (popupAttackSelector) popupAttackSelector->Show(false);
}

void GamePlayUI::SetupAttackSelector() {
    std::vector<ItemSelectorInfo> entries = LoadAttacks();
    if (popupAttackSelector) popupAttackSelector->Setup(entries);
}

void GamePlayUI::HidePopupAttackSelector() {
    if (popupAttackSelector) popupAttackSelector->Hide();
}

// The first result wins: the flag stays set, so later calls are ignored even with the other
// result. After a win the opponent is taken off at once, while the popup waits for the delay and
// then the interstitial.
void GamePlayUI::ShowPopupEndGame(bool isWin) {
    if (_isShowPopupEndGame) return;
    _isShowPopupEndGame = true;
    if (isWin) {
        if (GamePlayManager* battle = Battle()) battle->Rival().InActive();
    }
    DelayCall::Call(*this, EndPopupSeconds, [this, isWin] { OpenEndGame(isWin); });
}

// Clears the like emoji and the live panel before the popup opens. The battle is looked up inside
// the callback, since it may have ended while the interstitial was showing.
void GamePlayUI::OpenEndGame(bool isWin) {
    engine::WeakRef<GamePlayUI> self = this;
    BattleServices::ShowInterstitial(EndPlacement, [self, isWin] {
        GamePlayUI* ui = self.Get();
        if (!ui) return;
        if (const GamePlayManager* shown = ui->Battle()) SetObjectActive(shown->likeEmoji.Get(), false);
        ui->HidePanelLiveStream();
        if (ui->popupEndGame) ui->popupEndGame->ShowEndGamePopup(isWin);
    });
}

int GamePlayUI::CalculateHeart() const {
    const int level = std::max(PlayerPrefsData::HeartPercentAdditionalLevel(), 1);
    const int likes = panelLiveStream ? panelLiveStream->CurrentLike() : 0;
    return TruncateToInt((static_cast<double>(level) / 100.0 + 1.0) * static_cast<double>(likes));
}

// Ten points plus one for every ten body upgrades, with the fraction cut off: 25 upgrades give
// 12.5, so 12.
int GamePlayUI::CalculateExp() {
    const float count = static_cast<float>(PlayerPrefsData::UpgradeBodyCount());
    return TruncateToInt(static_cast<double>(count / 10.0f + 10.0f));
}

// Reads the panel's likes at the moment of the call, so likes that arrive later aren't included.
void GamePlayUI::ShowPopupHeartProcess() {
    if (!popupHeartProcess) return;
    popupHeartProcess->Show(false);
    popupHeartProcess->AddHeart(CalculateHeart());
}

void GamePlayUI::ShowPopupUnlockNewCity() {
    if (popupUnlockNewCity) popupUnlockNewCity->Show(false);
}

// Experience is added after the popup is shown, and just when asked for; with false the popup
// opens without a gain.
void GamePlayUI::ShowPopupUnlockRank(bool isAddExp) {
    if (!popupUnlockRank) return;
    popupUnlockRank->Show(true);
    if (isAddExp) popupUnlockRank->AddExp(CalculateExp());
}

// Hides the rank popup; it is the counterpart of ShowPopupUnlockRank.
void GamePlayUI::PopupUnlockRank() {
    if (popupUnlockRank) popupUnlockRank->Hide();
}

void GamePlayUI::ShowBannerCity() {
    if (popupShowBannerCity) popupShowBannerCity->Show(false);
}

void GamePlayUI::HideBannerCity() {
    if (!popupShowBannerCity) return;
    popupShowBannerCity->HideChangeButton();
    popupShowBannerCity->Hide();
}

// A banner that wasn't wired counts as inactive, so WaitForIdolCalling doesn't wait forever for
// it.
bool GamePlayUI::IsBannerCityActive() const { return popupShowBannerCity && popupShowBannerCity->IsActive(); }

// Checks the banner once per frame and opens the popup when it has gone. If the banner isn't up
// yet when this starts, there is no wait at all.
engine::Routine GamePlayUI::WaitForIdolCalling() {
    while (IsBannerCityActive()) co_await engine::NextFrame{};
    if (popupIdolCalling) popupIdolCalling->Show(true);
}

// Returns at once; the popup follows later from the routine.
void GamePlayUI::ShowPopupIdolCalling() { StartRoutine(WaitForIdolCalling()); }

void GamePlayUI::HidePopupIdolCalling() {
    if (popupIdolCalling) popupIdolCalling->Hide();
}

void GamePlayUI::ShowPopupRewardRanking() {
    if (popupRewardRanking) popupRewardRanking->Show(true);
}

void GamePlayUI::HidePopupRewardRanking() {
    if (popupRewardRanking) popupRewardRanking->Hide();
}

void GamePlayUI::ShowPopupUnlockNewTheme() {
    if (popupUnlockNewTheme) popupUnlockNewTheme->Show(true);
}

void GamePlayUI::HidePopupUnlockNewTheme() {
    if (popupUnlockNewTheme) popupUnlockNewTheme->Hide();
}

void GamePlayUI::ShowPopupRankProcess() {
    if (popupRankProcess) popupRankProcess->Show(true);
}

void GamePlayUI::HidePopupRankProcess() {
    if (popupRankProcess) popupRankProcess->Hide();
}

void GamePlayUI::DisableSettingButton() {
    if (engine::Button* button = settingsButton.Get()) button->GetGameObject().SetActive(false);
}

// Attacks use the same "pose_number" parameter as poses, so the event name tells the two apart.
void GamePlayUI::LogEvent(const std::string& eventName, int poseNumber) {
    if (NqToolKit::NqAnalytics* analytics = NqToolKit::NqAnalytics::Instance()) {
        analytics->LogEvent(eventName, "pose_number", poseNumber);
    }
}

// One entry per pose, in table order, so the logged index is the position in the table. Without an
// assets manager the list is empty.
std::vector<ItemSelectorInfo> GamePlayUI::LoadPoses() {
    std::vector<ItemSelectorInfo> entries;
    if (!AssetsManager::HasInstance()) return entries;
    const auto& poses = AssetsManager::Instance().posesData.poses;
    engine::WeakRef<GamePlayUI> self = this;
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const int index = static_cast<int>(i);
        const std::string animation = poses[i].animationName;
        // Copies the index and the animation name, so the callback doesn't depend on the table or
        // the loop, and does nothing once the screen has gone.
        entries.emplace_back(poses[i].sprite, [self, index, animation] {
            if (GamePlayUI* ui = self.Get()) ui->ApplyPose(index, animation);
        }, poses[i].sfxName);
    }
    return entries;
}

// UsingPose gives its bonus once, so another tap while the selector is open would change the pose
// but not the marks. The selector closes even without a battle.
void GamePlayUI::ApplyPose(int index, const std::string& animationName) {
    LogEvent("pk_pose", index);
    if (GamePlayManager* battle = Battle()) {
        battle->UsingPose(true);
        battle->Player().SetPose(animationName);
    }
    HidePopupPoseSelector();
}

// Built like LoadPoses, except that the sound goes to the callback as well as to the entry,
// because ApplyAttack plays it itself.
std::vector<ItemSelectorInfo> GamePlayUI::LoadAttacks() {
    std::vector<ItemSelectorInfo> entries;
    if (!AssetsManager::HasInstance()) return entries;
    const auto& attacks = AssetsManager::Instance().attacksData.attacks;
    engine::WeakRef<GamePlayUI> self = this;
    for (std::size_t i = 0; i < attacks.size(); ++i) {
        const int index = static_cast<int>(i);
        const std::string animation = attacks[i].animationNameR;
        const std::string sound = attacks[i].sfxName;
        entries.emplace_back(attacks[i].sprite, [self, index, animation, sound] {
            if (GamePlayUI* ui = self.Get()) ui->ApplyAttack(index, animation, sound);
        }, sound);
    }
    return entries;
}

// An attack is the winner's move, so it leads to the win popup. The delay is the attack
// animation's own length, after which the camera turns to the player and ShowPopupEndGame adds its
// own wait. Without a battle the sounds still play and the selector closes, but no end popup is
// scheduled.
void GamePlayUI::ApplyAttack(int index, const std::string& animationName, const std::string& sfxName) {
    LogEvent("pk_hit", index);
    AssetsManager::PlaySound2D(sfxName);
    AssetsManager::PlaySound2D("Click_sfx");
    if (GamePlayManager* battle = Battle()) {
        IPlayerDoll& player = battle->Player();
        player.SetAttack(animationName);
        // The battle is fetched again when the delay ends instead of capturing the player, whose
        // reference might be stale by then.
        DelayCall::Call(*this, player.GetDuration(animationName), [this] {
            if (GamePlayManager* later = Battle()) later->SwitchCameraToPlayer(false);
            ShowPopupEndGame(true);
        });
        player.AddAnimation(AnimationType::Dance, 0, true);
    }
    HidePopupAttackSelector();
}
