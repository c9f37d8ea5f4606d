/*
 * Runs the home screen: the daily reset, the music, the loading overlay, the first-run tutorial
 * and the ways out to battle and makeover. OnCreate handles the day change, and Start runs Setup,
 * which binds the play and makeover buttons. Leaving for battle normally hands over to the
 * find-opponent screen, while the makeover is loaded from here after a short delay. Screens and
 * popups are held weakly and checked at each use, so an absent one skips its step.
 */
#include "home/screen/MainManager.h"

#include <ctime>

#include "battle/progression/PopupSeriesPK.h"
#include "engine/log/Log.h"
#include "engine/math/Saturating.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "foundation/app/AudioManager.h"
#include "foundation/app/ISceneChanger.h"
#include "foundation/app/SceneChanger.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/core/DelayCall.h"
#include "foundation/save/DataManager.h"
#include "foundation/save/PlayerPrefsData.h"
#include "foundation/save/ResourcesManager.h"
#include "foundation/ui/ButtonBinding.h"
#include "foundation/ui/LoadingScreen.h"
#include "battle/progression/GameCalls.h"
#include "home/screen/Tutorial.h"
#include "home/screen/TutorialSelfCare.h"

namespace {

constexpr const char* HomeMusic = "Bg_home";
// Serves both as the scene to load and as the name compared with the previous scene in
// PlayHomeMusic.
constexpr const char* MakeoverScene = "SelfCare";
constexpr const char* BattleScene = "Gameplay";

LoadingScreen* Overlay() {
    return AssetsManager::HasInstance() ? AssetsManager::Instance().loadingScreen.Get() : nullptr;
}

}  // namespace

void MainManager::OnCreate() {
    if (IsNewDay()) ResetNewDay();
}

// Turns the clock's instant into local calendar time. tm_year counts from 1900 and tm_mon from 0,
// so 125, 0 and 9 become 9 January 2025. Reading the time through the clock member lets the caller
// replace it.
std::chrono::local_seconds MainManager::LocalNow() const {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(clock());
    std::tm local{};
    localtime_r(&seconds, &local);
    const std::chrono::year_month_day day{std::chrono::year{local.tm_year + 1900},
                                          std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                          std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
    return std::chrono::local_days{day} + std::chrono::hours{local.tm_hour} + std::chrono::minutes{local.tm_min} +
           std::chrono::seconds{local.tm_sec};
}

// Both times are cut to whole days, so 23:59 and 00:01 two minutes later count as different days,
// while 00:01 and 23:59 of one date do not. The test is for inequality, so a clock set back to an
// earlier date also triggers the reset.
bool MainManager::IsNewDay() const {
    const auto stored = std::chrono::floor<std::chrono::days>(PlayerPrefsData::LastLoginDay());
    return stored != std::chrono::floor<std::chrono::days>(LocalNow());
}

// Storing today's date makes IsNewDay false for the rest of the day, so the counts are cleared
// once and not on every return to the home.
void MainManager::ResetNewDay() {
    PlayerPrefsData::SetLastLoginDay(LocalNow());
    PlayerPrefsData::SetUpgradeBodyCount(0);
    PlayerPrefsData::SetSkinCareCount(0);
}

void MainManager::Setup() {
    GameCalls::Event("home_view");
    PlayHomeMusic();
    PrepareSeriesPicker();
    Loading();
    GameCalls::Funnel("home_screen");
    ButtonBinding::Bind(playBtn, *this, &MainManager::OnPlayClick);
    PulsePlayButton();
    // This stays ahead of the makeover gate below, because both set the makeover button's
    // visibility and the later one decides it.
    if (!PlayerPrefsData::TutorialBattleFinished()) StartFirstRunTutorial();
    ButtonBinding::Bind(selfCareBtn, *this, &MainManager::OnSelfCareClick);
    const bool open = DataManager::Instance().IsShowSelfCare();
    if (engine::GameObject* group = selfCareGroup.Get()) group->SetActive(open);
    if (engine::Button* button = selfCareBtn.Get()) button->GetGameObject().SetActive(open);
    if (engine::GameObject* hidden = cheat.Get()) hidden->SetActive(false);
}

void MainManager::PlayHomeMusic() {
    const std::string previous = SceneChanger::HasInstance() ? SceneChanger::Instance().GetPreviousScene() : "";
    // Coming back from the makeover leaves the music as it is instead of restarting the track.
    if (previous == MakeoverScene || !AudioManager::HasInstance()) return;
    AudioManager::Instance().StopMusic();
    AudioManager::Instance().PlayMusic(HomeMusic);
}

void MainManager::PulsePlayButton() {
    engine::Button* button = playBtn.Get();
    if (!button) return;
    _pulse = engine::Tweens::PunchScale(button->GetTransform(), {0.05f, 0.05f, 0.05f}, 1.0f, 1, 1.0f);
    // Loops of -1 repeat without end, so the handle is kept in a member.
    _pulse->SetEase(engine::Ease::OutSine).SetLoops(-1, engine::LoopType::Yoyo);
}

void MainManager::StartFirstRunTutorial() {
    for (const auto* button : {&selfCareBtn, &taskBtn, &questBtn, &shopBtn, &duetBtn, &competitionBtn}) Hide(*button);
    GameCalls::Event("tutorial_begin", "tutorial_mode", std::string("PK"));
    GameCalls::Event("tutorial_progress", "tutorial_step", 1);
    if (HomeScreen::Tutorial* spotlight = tutorial.Get()) {
        // The spotlight receives null if the play button is gone or its transform is not a
        // RectTransform.
        spotlight->ShowTutorialHome(playBtn ? dynamic_cast<engine::RectTransform*>(&playBtn->GetTransform()) : nullptr);
    }
}

void MainManager::Hide(const engine::WeakRef<engine::Button>& button) {
    if (engine::Button* shown = button.Get()) shown->GetGameObject().SetActive(false);
}

void MainManager::Loading() {
    LoadingScreen* overlay = Overlay();
    if (!overlay) return;
    overlay->Show(false);
    engine::WeakRef<LoadingScreen> held(overlay);
    // The overlay is held weakly because it may be gone when the 1.2 seconds are over.
    InvokeLater(OverlaySeconds, [held] {
        if (LoadingScreen* shown = held.Get()) shown->Hide();
    });
}

void MainManager::OnPlayClick() {
    GameCalls::Event("home_battle");
    LoadScene();
}

void MainManager::LoadScene() {
    GameCalls::LoadingStart();
    BaseUI* findOpponent = AssetsManager::HasInstance() ? AssetsManager::Instance().loadingPKMode.Get() : nullptr;
    // When the find-opponent screen exists, this method only shows it and loads no scene itself.
    // The direct load below is the fallback.
    if (findOpponent) {
        findOpponent->Show(false);
        return;
    }
    engine::Log::Error("[MainManager] No find-opponent screen: the battle loads straight away");
    ISceneChanger::Load(BattleScene);
}

void MainManager::InactivePopup() {
    if (PopupSeriesPK* picker = popupSeriesPk.Get()) picker->Inactive();
}

void MainManager::PrepareSeriesPicker() {
    // The picker is made inactive before its data is loaded, so the cards are not built on a
    // visible popup.
    InactivePopup();
    // The cards are built under the loading overlay, ahead of the first showing.
    if (PopupSeriesPK* picker = popupSeriesPk.Get()) picker->LoadData();
}

void MainManager::ComingSoon() { GameCalls::Toast(ComingSoonToast); }

void MainManager::OnSelfCareClick() {
    // A second press while the makeover loads would count a second visit and load it again.
    if (ISceneChanger::LeavePending()) return;
    GameCalls::Event("home_makeover");
    // The sum saturates: at the largest int the visit number stays there instead of overflowing.
    const int visit = engine::Saturating::Add(PlayerPrefsData::SelfCare_DayNo(), 1);
    PlayerPrefsData::SetSelfCare_DayNo(visit);
    if (SelfCare::TutorialSelfCare* spotlight = tutorialSelfCare.Get()) spotlight->DeActive();
    GameCalls::MakeoverLevelStart(visit, ResourcesManager::Coin());
    // Setup already hides the button while the gate is closed, so this check covers a click that
    // arrives anyway. It returns before MarkLeaving, so a refused press does not block later ones.
    if (!DataManager::Instance().IsShowSelfCare()) {
        GameCalls::Toast(GateToast);
        return;
    }
    LoadingScreen* overlay = Overlay();
    if (overlay) overlay->Show(false);
    engine::WeakRef<LoadingScreen> held(overlay);
    // The departure is marked now because the load starts only 0.5 seconds later. A second press
    // at 0.3 seconds then stops at the LeavePending check.
    ISceneChanger::MarkLeaving();
    InvokeLater(MakeoverLoadDelay, [] { ISceneChanger::Load(MakeoverScene); });
    // The home is gone by then and the overlay lives on, so its hide is a delayed call of the run.
    DelayCall::Call(MakeoverOverlaySeconds, [held] {
        if (LoadingScreen* shown = held.Get()) shown->Hide();
    });
}
