/*
 * Runs the rank screen: a board of places around the player and an EXP bar that can lift the
 * player one rank. Show improves the saved place and fills the board. AddExp drives the rest
 * through timers: it hides the buttons, saves the new total, fills the bar and counts the gain
 * down, and FillEnded then brings the buttons back and decides whether the rank rises. Rank, EXP
 * and place live in PlayerPrefsData, so steps that run later read them afresh, and the order of
 * saving and reading matters.
 */
#include "battle/progression/PupupUnlockRank.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/flow/BattleServices.h"
#include "battle/flow/BattleTimers.h"
#include "battle/flow/GamePlayManager.h"
#include "battle/flow/GamePlayUI.h"
#include "battle/progression/ProgressRatio.h"
#include "battle/scenes/GameplayLook.h"
#include "engine/math/Saturating.h"
#include "engine/random/Random.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/tween/VibrationTween.h"
#include "foundation/app/scenes/Widgets.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/core/DebugExtensions.h"
#include "foundation/core/EnumInfo.h"
#include "foundation/core/Helpers.h"
#include "foundation/save/DataManager.h"
#include "foundation/save/PlayerPrefsData.h"

namespace {
void LoadMain(const char* placement) {
    if (GamePlayManager* battle = GamePlayManager::Instance()) battle->LoadMain(placement);
}

// Null without an assets manager as well as without a next rank, so callers have to check it or
// rule it out through AtLastRank.
const RankData* NextRank() { return AssetsManager::HasInstance() ? AssetsManager::Instance().GetNextRank() : nullptr; }

void ShowPicture(engine::Image* image, const std::string& picture) {
    if (!image) return;
    // Switched on each time, because a crown may have been hidden while the player was a Beginner.
    image->GetGameObject().SetActive(true);
    image->SetPicture(picture, image->NativeSize());
}
}  // namespace

// The upgrade level is a percentage added to the base, at least 1, and fractions are dropped. At
// level 20, 100 gives 100 * 1.2 = 120; at level 0 the level counts as 1, so 50 gives 50.5, cut to
// 50. The sum is done in double and clamped, so a huge amount cannot overflow the int.
int PupupUnlockRank::GainOf(int additional) {
    const int level = std::max(PlayerPrefsData::ExpPercentAdditionalLevel(), 1);
    const double gained = std::trunc(static_cast<double>(additional) * (static_cast<double>(level) / 100.0 + 1.0));
    constexpr double most = std::numeric_limits<int>::max();
    return std::isfinite(gained) ? static_cast<int>(std::clamp(gained, -most, most)) : 0;
}

void PupupUnlockRank::Start() { BindButtons(); }

// Start and Show both call this, and the flag keeps the listeners from being set twice. The video
// button captures the screen weakly, since the video may end after the screen is gone; the other
// buttons look up the battle or its UI when clicked and need no reference to the screen.
void PupupUnlockRank::BindButtons() {
    if (_bound) return;
    _bound = true;
    engine::WeakRef<PupupUnlockRank> self(this);
    if (engine::Button* ads = adsButton.Get()) {
        ads->ReplaceListeners([self] {
            BattleServices::ShowRewarded(VideoPlacement, [self] {
                if (PupupUnlockRank* screen = self.Get()) screen->AddExp(VideoExp);
            });
        });
    }
    if (engine::Button* next = continueButton.Get()) {
        next->ReplaceListeners([] {
            BattleServices::Funnel("find_enemy_screen");
            BattleServices::ShowInterstitial(ContinuePlacement, [] {
                if (GamePlayManager* battle = GamePlayManager::Instance()) battle->NewBattle();
            });
        });
    }
    if (engine::Button* home = homeButton.Get()) {
        home->ReplaceListeners([] {
            BattleServices::Funnel("home_screen");
            LoadMain(HomePlacement);
        });
    }
    if (engine::Button* ladder = rankButton.Get()) {
        ladder->ReplaceListeners([] {
            if (GamePlayUI* ui = GamePlayManager::Hub()) ui->ShowPopupRankProcess();
        });
    }
}

void PupupUnlockRank::Show(bool /*usingBG*/) {
    // Bound before the first frame too, so a button works as soon as the screen shows.
    BindButtons();
    BaseUI::Show(true);
    // The place must change before the board is filled, because LoadDollRanking reads the saved
    // value.
    RankUp();
    LoadDollRanking();
    // On the first show the effect waits here, hidden, for the timer in LoadDollRanking that plays
    // it after 1.2 seconds.
    if (engine::UIParticle* fx = fxRanking.Get()) fx->GetGameObject().SetActive(false);
    BattleServices::Funnel("up_rank_screen");
}

// Closing this screen also leaves the battle: it loads the main scene under the home placement.
void PupupUnlockRank::Hide() {
    BaseUI::Hide();
    LoadMain(HomePlacement);
}

// A lower number is a better place, so the random step is subtracted. The addition saturates
// instead of wrapping round at the int limits.
void PupupUnlockRank::RankUp() {
    PlayerPrefsData::SetCurrentRanking(engine::Saturating::Add(PlayerPrefsData::CurrentRanking(), -engine::Random::Range(10, 16)));
}

// Fills the board on the first call only. With the player at place 50 the rows get 52, 51, 50 and
// 49, the player in the third and bots in the others.
void PupupUnlockRank::LoadDollRanking() {
    if (_showed) return;
    _showed = true;
    const int place = PlayerPrefsData::CurrentRanking();
    std::vector<std::string>* bots = AssetsManager::HasInstance() ? &AssetsManager::Instance().botsName : nullptr;
    // Shuffles the manager's own list in place, so its new order stays for other users of
    // botsName.
    if (bots) Helpers::Shuffle(*bots);
    // Gives an empty name when the list is absent or too short, so the rows can still be set up.
    auto bot = [bots](std::size_t i) { return bots && i < bots->size() ? (*bots)[i] : std::string(); };
    if (!bots || bots->size() < 3) DebugExtensions::LogError(*this, "Fewer than three bot names for the board");
    const std::string player = DataManager::Instance().UserData.PlayerName();
    if (DollRanking* row = dollsRanking1.Get()) row->Setup(engine::Saturating::Add(place, 2), bot(0));
    if (DollRanking* row = dollsRanking2.Get()) row->Setup(engine::Saturating::Add(place, 1), bot(1));
    if (DollRanking* row = dollsRanking3.Get()) row->Setup(place, player);
    if (DollRanking* row = dollsRanking4.Get()) row->Setup(engine::Saturating::Add(place, -1), bot(2));
    BattleTimers::After(*this, 1.2f, [this] {
        if (engine::UIParticle* fx = fxRanking.Get()) {
            fx->GetGameObject().SetActive(true);
            fx->Play();
        }
    });
}

// True as well when there is no assets manager, since NextRank is then null. A false result
// therefore guarantees that both the manager and a next rank exist, which ShowRank and AddExp rely
// on.
bool PupupUnlockRank::AtLastRank() const {
    const RankData* last = AssetsManager::HasInstance() ? AssetsManager::Instance().GetLastRank() : nullptr;
    const RankType current = PlayerPrefsData::CurrentRank();
    // Without a next rank there is nothing to fill toward either.
    return (last && current == last->rankType) || current == RankType::Queen || !NextRank();
}

// Needs an assets manager, so callers check AtLastRank first. The bar is set straight to the saved
// EXP, without animation.
void PupupUnlockRank::ShowRank() {
    const RankData* current = AssetsManager::Instance().GetCurrentRank();
    const RankData* next = NextRank();
    if (!current || !next) return;
    ShowPicture(currentRank.Get(), current->rankIcon);
    ShowPicture(nextRank.Get(), next->rankIcon);
    ShowPicture(nextCrown.Get(), next->crownIcon);
    if (engine::Image* crown = currentCrown.Get()) {
        // Beginner is shown without a crown.
        if (current->rankType == RankType::Beginner) {
            crown->GetGameObject().SetActive(false);
        } else {
            ShowPicture(crown, current->crownIcon);
        }
    }
    if (engine::Image* bar = process.Get()) bar->SetFillAmount(ProgressRatio::Of(PlayerPrefsData::CurrentExpRank(), next->expRequired));
}

// Starts the whole gain sequence. The buttons are hidden first, so the player cannot leave or add
// more EXP from this screen while the bar moves. At the last rank nothing is saved, and the screen
// goes straight to its final layout.
void PupupUnlockRank::AddExp(int additional) {
    const int gained = GainOf(additional);
    DebugExtensions::Log(*this, "EXP Additional: " + std::to_string(gained));
    SetupUIExpAdding();
    if (!AssetsManager::HasInstance() || AtLastRank()) {
        SetupUILastRank();
        return;
    }
    // Drawn before the new total is saved, so the bar starts from the old amount. With 40 of 200
    // and a gain of 120 it stands at 0.2 and later fills to 160 / 200 = 0.8.
    ShowRank();
    // NextRank cannot be null here, because AtLastRank has just returned false.
    const int required = NextRank()->expRequired;
    const int total = engine::Saturating::Add(PlayerPrefsData::CurrentExpRank(), gained);
    PlayerPrefsData::SetCurrentExpRank(total);
    // The total and the requirement are captured now, so the animation aims at the values of this
    // gain. FillEnded runs when the fill completes, or at once if there is no bar; without that
    // call the buttons would stay hidden.
    BattleTimers::After(*this, 1.0f, [this, total, required] {
        AssetsManager::PlaySound2D("Heart_sfx");
        engine::Image* bar = process.Get();
        if (!bar) {
            FillEnded();
            return;
        }
        engine::WeakRef<PupupUnlockRank> self(this);
        engine::UiTweens::FillAmount(*bar, ProgressRatio::Of(total, required), 1.0f)
            ->SetEase(engine::Ease::Linear)
            .OnComplete([self] {
                if (PupupUnlockRank* screen = self.Get()) screen->FillEnded();
            });
    });
    BattleTimers::After(*this, 1.2f, [this, gained] { ShowGain(gained); });
}

// Counts the shown gain down to 0 over 1.5 seconds and then hides it. A gain of 120 reads 60
// halfway, as the easing is linear, and the label shows whole numbers only.
void PupupUnlockRank::ShowGain(int gained) {
    engine::Label* label = expTMP.Get();
    if (!label) return;
    SetExpShown(true);
    // Shared because the getter and the setter must work on the same number after this method has
    // returned.
    auto value = std::make_shared<float>(static_cast<float>(gained));
    // The count belongs to the screen: it ends with it and finds its label again on every step.
    engine::Tweens::To(*label, [value] { return *value; }, [this, value](float v) {
        *value = v;
        if (engine::Label* shown = expTMP.Get()) shown->SetText(std::to_string(static_cast<int>(v)));
    }, 0.0f, 1.5f)->SetEase(engine::Ease::Linear).SetOwner(*this).OnComplete([this] { SetExpShown(false); });
}

// Switches the label's parent, the holder that Build creates hidden, and not the label itself.
void PupupUnlockRank::SetExpShown(bool shown) {
    engine::GameObject* gain = exp.Get();
    engine::Transform* parent = gain ? gain->GetTransform().Parent() : nullptr;
    if (parent) parent->GetGameObject().SetActive(shown);
}

// Ends the sequence of AddExp. The saved EXP decides about the rank, not the state of the bar.
void PupupUnlockRank::FillEnded() {
    if (engine::Image* icon = nextRank.Get()) {
        engine::Tweens::PunchScale(icon->GetTransform(), {0.2f, 0.2f, 0.2f}, 1.0f, 1, 0.5f)
            ->SetEase(engine::Ease::InBounce)
            .SetLoops(2, engine::LoopType::Restart);
    }
    SetupUIExpAddCompeted();
    const RankData* next = NextRank();
    if (next && PlayerPrefsData::CurrentExpRank() >= next->expRequired) {
        if (engine::GameObject* gain = exp.Get()) gain->SetActive(false);
        AssetsManager::PlaySound2D("LevelUp_sfx");
        const RankType old = PlayerPrefsData::CurrentRank();
        DebugExtensions::Log(*this, "Current Rank: " + EnumName(old) + " -> " + EnumName(next->rankType));
        PlayerPrefsData::SetCurrentRank(next->rankType);
        // EXP starts again from 0 and any surplus is dropped: 250 of a required 200 raises the
        // rank once and does not carry the 50 over. The next rank was read before the new one was
        // saved, so the step is exactly one.
        PlayerPrefsData::SetCurrentExpRank(0);
        UnlockNewTheme();
        // The old icons stay for a second before the new pair appears. If the new rank is the
        // last, the final layout is used instead, since there is no next rank to draw.
        BattleTimers::After(*this, 1.0f, [this] {
            if (AtLastRank()) {
                SetupUILastRank();
                return;
            }
            ShowRank();
        });
    }
    ShowSelfCareTutorial();
}

void PupupUnlockRank::UnlockNewTheme() {
    const ThemeData* theme = AssetsManager::Instance().GetThemeData();
    // A rank without a theme record unlocks nothing; its coin reward still comes.
    if (theme) DataManager::Instance().UnlockNewThemeData(theme->theme);
    if (GamePlayUI* ui = GamePlayManager::Hub()) ui->ShowPopupRewardRanking();
}

// Tried once per screen, after the first finished gain. The flag is set before the save is asked,
// so a refusal also uses up the attempt.
void PupupUnlockRank::ShowSelfCareTutorial() {
    if (_showSelfCareTutorial) return;
    _showSelfCareTutorial = true;
    if (!DataManager::Instance().IsShowSelfCareTutorial()) return;
    engine::GameObject* suggest = suggestPopup.Get();
    if (!suggest) return;
    suggest->SetActive(true);
    if (engine::Button* yes = yesBtn.Get()) yes->ReplaceListeners([] { LoadMain(HomePlacement); });
    engine::WeakRef<engine::GameObject> shown(suggest);
    if (engine::Button* no = noBtn.Get()) {
        no->ReplaceListeners([shown] {
            if (engine::GameObject* hidden = shown.Get()) hidden->SetActive(false);
        });
    }
}

// Buttons that are missing or already destroyed come in as null and are skipped.
void PupupUnlockRank::SetButtonsActive(std::initializer_list<engine::Button*> buttons, bool active) {
    for (engine::Button* button : buttons) {
        if (button) button->GetGameObject().SetActive(active);
    }
}

void PupupUnlockRank::SetupUIExpAdding() {
    SetButtonsActive({continueButton.Get(), homeButton.Get(), adsButton.Get(), rankButton.Get()}, false);
    SetExpShown(false);
}

void PupupUnlockRank::SetupUIExpAddCompeted() {
    SetButtonsActive({continueButton.Get(), homeButton.Get(), adsButton.Get(), rankButton.Get()}, true);
}

// Like the normal end of a gain, but without the video button, because further EXP would have no
// rank to fill toward.
void PupupUnlockRank::SetupUILastRank() {
    SetExpShown(false);
    SetButtonsActive({adsButton.Get()}, false);
    SetButtonsActive({continueButton.Get(), homeButton.Get(), rankButton.Get()}, true);
}

PupupUnlockRank& PupupUnlockRank::Build(engine::Transform& parent) {
    using L = GameplayLook;
    auto& popup = Widgets::PopupScreen<PupupUnlockRank>(parent);
    engine::GameObject& screen = popup.GetGameObject();
    engine::Image& card = Widgets::Panel("Card", screen.GetTransform(), {{}, {1000, 1500}}, L::Card);
    engine::Transform& root = card.GetTransform();
    Widgets::Line("Title", root, "Rank", {0, 680}, L::TitleFont, L::Ink);
    popup.dollsRanking1 = &DollRanking::Build(root, "DollsRanking1", 520, false);
    popup.dollsRanking2 = &DollRanking::Build(root, "DollsRanking2", 360, false);
    popup.dollsRanking3 = &DollRanking::Build(root, "DollsRanking3", 200, true);
    popup.dollsRanking4 = &DollRanking::Build(root, "DollsRanking4", 40, false);
    popup.fxRanking = &Widgets::Rect("FxRanking", root,
            {{0, 200}, {800, 200}}).GetGameObject().AddComponent<engine::UIParticle>();
    popup.currentRank = &Widgets::Panel("CurrentRank", root, {{-380, -160}, {160, 160}}, L::Gold);
    popup.currentCrown = &Widgets::Panel("CurrentCrown", root, {{-380, -50}, {90, 60}}, L::Gold);
    popup.nextRank = &Widgets::Panel("NextRank", root, {{380, -160}, {160, 160}}, L::Gold);
    popup.nextCrown = &Widgets::Panel("NextCrown", root, {{380, -50}, {90, 60}}, L::Gold);
    popup.process = &Widgets::Fill("Process", root, {{0, -160}, {560, 40}}, L::BarFill);
    // The holder exists so that SetExpShown can show or hide the gain through the label's parent.
    // It has to stay between the root and the label, or the call would switch the whole card.
    engine::RectTransform& gainHolder = Widgets::Rect("ExpHolder", root, {{0, -80}, {300, 80}});
    engine::Label& gain = Widgets::Line("ExpTMP", gainHolder, "", {}, L::BodyFont, L::Ink);
    popup.expTMP = &gain;
    popup.exp = &gain.GetGameObject();
    gainHolder.GetGameObject().SetActive(false);
    popup.adsButton = &Widgets::VideoButton("AdsButton", root, {{0, -320}, L::WideButton}, L::Video, "+100 EXP");
    popup.continueButton = &Widgets::PaddedButton("ContinueButton", root, {{0, -470}, L::WideButton}, L::Apply,
            "Next battle");
    popup.homeButton = &Widgets::PaddedButton("HomeButton", root, {{-330, -620}, L::SmallButton}, L::Quiet, "Home");
    popup.rankButton = &Widgets::PaddedButton("RankButton", root, {{330, -620}, L::SmallButton}, L::Quiet, "Ranks");
    // The suggestion stands over the buttons, under the board, so the board stays whole.
    engine::Image& suggest = Widgets::Panel("SuggestPopup", root, {L::SuggestAt, L::SuggestSize}, L::Card);
    Widgets::Line("Text", suggest.GetTransform(), "Try the makeover?", L::SuggestTextAt, L::BodyFont, L::Ink);
    popup.yesBtn = &Widgets::PaddedButton("YesBtn", suggest.GetTransform(),
            {{-L::SuggestButtonX, L::SuggestButtonY}, L::SmallButton}, L::Apply, "Yes");
    popup.noBtn = &Widgets::PaddedButton("NoBtn", suggest.GetTransform(),
            {{L::SuggestButtonX, L::SuggestButtonY}, L::SmallButton}, L::Quiet, "No");
    popup.suggestPopup = &suggest.GetGameObject();
    // Hidden until ShowSelfCareTutorial finds the tutorial due and sets the listeners of its two
    // buttons.
    suggest.GetGameObject().SetActive(false);
    screen.SetActive(false);
    return popup;
}
