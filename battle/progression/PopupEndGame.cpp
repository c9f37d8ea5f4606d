/*
 * Runs the end-of-battle screen, where a win pays coins and a loss offers ways to go on. On a win
 * an arrow sweeps over zones whose object names carry multipliers, and the player takes either the
 * multiplied coins for a video or the plain base amount. GetCoin fixes the choice in _coin and
 * _getReward, which the label update and the later payment read, so it runs before the video is
 * requested. Both win paths end in Next, which hides this popup and opens the heart process one.
 */
#include "battle/progression/PopupEndGame.h"

#include "battle/flow/BattleServices.h"
#include "battle/flow/BattleTimers.h"
#include "battle/flow/GamePlayManager.h"
#include "battle/flow/GamePlayUI.h"
#include "battle/scenes/GameplayLook.h"
#include "engine/log/Log.h"
#include "engine/math/Saturating.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "foundation/app/scenes/Widgets.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/content/CONST.h"
#include "foundation/core/DebugExtensions.h"
#include "foundation/core/Helpers.h"
#include "foundation/save/PlayerPrefsData.h"
#include "foundation/save/ResourcesManager.h"

namespace {
void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

std::string CoinText(int coins) { return std::to_string(coins) + " <sprite name=coin>"; }
}  // namespace

void PopupEndGame::ShowEndGamePopup(bool isWin) {
    // Both panels go off first, so one left from an earlier showing cannot appear beside the new
    // one.
    SetActive(winPopup.Get(), false);
    SetActive(losePopup.Get(), false);
    BaseUI::Show(true);
    if (GamePlayUI* ui = GamePlayManager::Hub()) ui->DisableSettingButton();
    _isWin = isWin;
    if (isWin) {
        // The number is raised before it is logged: a stored 4 gives "pk_up_level_5". The
        // saturating add stops at the integer limit instead of overflowing.
        const int day = engine::Saturating::Add(PlayerPrefsData::PK_DayNo(), 1);
        PlayerPrefsData::SetPK_DayNo(day);
        BattleServices::LogEvent("pk_up_level_" + std::to_string(day));
        if (engine::UIParticle* fx = winfx.Get()) fx->Play();
        SetActive(winPopup.Get(), true);
        ActiveWinPopup();
    } else {
        ActiveLosePopup();
    }
    // The coin effect stays off until PlayCoinFx switches it on with a payment.
    if (engine::ParticleSystem* fx = coinFx.Get()) fx->GetGameObject().SetActive(false);
}

void PopupEndGame::ActiveWinPopup() {
    if (GamePlayManager* battle = GamePlayManager::Instance()) battle->Player().ShowWinLight();
    AssetsManager::PlaySound2D("Win_sfx");
    engine::WeakRef<PopupEndGame> self(this);
    if (engine::Button* get = getRewardBtn.Get()) {
        // Listeners are replaced, not added, so a repeated showing does not stack a second handler
        // on the same press.
        get->ReplaceListeners([self] {
            if (PopupEndGame* popup = self.Get()) popup->GetReward();
        });
    }
    if (engine::Button* plain = noThankBtn.Get()) {
        plain->ReplaceListeners([self] {
            if (PopupEndGame* popup = self.Get()) popup->PlainReward();
        });
        // Shrunk to nothing here; ShowNoThanks grows it back after NoThanksDelay, so the video
        // offer stands alone at first.
        plain->GetTransform().SetLocalScale({});
    }
    BattleTimers::After(*this, NoThanksDelay, &PopupEndGame::ShowNoThanks);
    PlayArrow();
}

void PopupEndGame::ShowNoThanks() {
    engine::Button* plain = noThankBtn.Get();
    // _isAds is set once the video has been watched, and the refusal button then no longer grows
    // in.
    if (_isAds || !plain) return;
    engine::Tweens::Scale(plain->GetTransform(), 1.0f, 0.5f)->SetEase(engine::Ease::Linear);
}

void PopupEndGame::PlayArrow() {
    engine::Transform* moving = arrow.Get();
    const engine::Transform* from = left.Get();
    const engine::Transform* to = right.Get();
    if (!moving || !from || !to) return;
    // Ends a sweep still under way, since two tweens would otherwise pull the arrow at once.
    engine::Tweens::Kill(*moving);
    const float rightX = to->Position().x;
    // Both legs belong to the popup: they end with it, and the arrow is looked up again for the second.
    engine::Tweens::MoveX(*moving, from->Position().x, ArrowLeg)
        ->SetEase(engine::Ease::Linear)
        .SetOwner(*this)
        .OnComplete([this, rightX] {
            engine::Transform* back = arrow.Get();
            if (!back) return;
            // This leg finishes by calling PlayArrow again, so the sweep repeats until something
            // such as GetReward kills the arrow's tween.
            engine::Tweens::MoveX(*back, rightX, ArrowLeg)
                ->SetEase(engine::Ease::Linear)
                .SetOwner(*this)
                .OnComplete([this] { PlayArrow(); });
        });
}

void PopupEndGame::Update() {
    engine::Transform* moving = arrow.Get();
    engine::Label* label = coinTMP.Get();
    // Once GetCoin has fixed a zone, the label stops following the arrow.
    if (_getReward || !moving || !label) return;
    // The last zone holding the arrow stays shown.
    for (const auto& point : points) {
        const engine::RectTransform* zone = point.Get();
        if (zone && Helpers::IsWithinZone(*moving, *zone)) {
            // The multiplier comes from the zone's name: "Zone_x3" shows three times BASE_COIN_PK.
            label->SetText(CoinText(Helpers::GetIntFromString(zone->GetGameObject().Name()) * CONST::BASE_COIN_PK));
        }
    }
}

// Gives the first zone in list order that holds the arrow, or null when the arrow is gone or over
// none.
const engine::RectTransform* PopupEndGame::ZoneUnderArrow() const {
    const engine::Transform* moving = arrow.Get();
    if (!moving) return nullptr;
    for (const auto& point : points) {
        const engine::RectTransform* zone = point.Get();
        if (zone && Helpers::IsWithinZone(*moving, *zone)) return zone;
    }
    return nullptr;
}

// Fixes the zone once. A repeat call returns 0 but leaves _coin alone, so the payment reads the
// field and not the return value. With no zone under the arrow neither field changes.
int PopupEndGame::GetCoin() {
    if (_getReward) return 0;
    const engine::RectTransform* zone = ZoneUnderArrow();
    if (!zone) return 0;
    _getReward = true;
    const std::string& name = zone->GetGameObject().Name();
    _coin = Helpers::GetIntFromString(name) * CONST::BASE_COIN_PK;
    engine::Log::Info("Get Reward: " + name + "|| " + std::to_string(_coin) + " Coin");
    return _coin;
}

void PopupEndGame::GetReward() {
    AssetsManager::PlaySound2D("Click_sfx");
    // The arrow is stopped before GetCoin looks at it, so the zone is taken from where it came to
    // rest.
    if (engine::Transform* moving = arrow.Get()) engine::Tweens::Kill(*moving);
    GetCoin();
    // The popup may be gone by the time the video ends; the weak reference then turns the callback
    // into a no-op.
    engine::WeakRef<PopupEndGame> self(this);
    BattleServices::ShowRewarded(VideoPlacement, [self] {
        if (PopupEndGame* popup = self.Get()) popup->GetRewardAdsFinished();
    });
}

void PopupEndGame::DropRewardListeners() {
    if (engine::Button* get = getRewardBtn.Get()) get->RemoveAllListeners();
    if (engine::Button* plain = noThankBtn.Get()) plain->RemoveAllListeners();
}

void PopupEndGame::PlayCoinFx() {
    engine::ParticleSystem* fx = coinFx.Get();
    if (!fx) return;
    fx->GetGameObject().SetActive(true);
    fx->Play();
}

void PopupEndGame::GetRewardAdsFinished() {
    // Listeners go first, so a further press on either button cannot start a second payment while
    // the timers run.
    DropRewardListeners();
    PlayCoinFx();
    _isAds = true;
    // The coins are added and the win reported in one step with the same amount. PayDelay has to
    // stay shorter than VideoNextDelay for this to happen before the popup hides.
    BattleTimers::After(*this, PayDelay, [this] {
        ResourcesManager::AddCoin(_coin);
        BattleServices::LevelEnd(true, _coin);
    });
    BattleTimers::After(*this, VideoNextDelay, &PopupEndGame::Next);
}

void PopupEndGame::PlainReward() {
    DropRewardListeners();
    AssetsManager::PlaySound2D("Click_sfx");
    PlayCoinFx();
    // Unlike the video path, the base amount is added during the press itself, and only the move
    // to the next popup waits.
    ResourcesManager::AddCoin(CONST::BASE_COIN_PK);
    BattleServices::LevelEnd(true, CONST::BASE_COIN_PK);
    // One particle per five coins, rounded down, on top of what PlayCoinFx has started; that call
    // also activated the effect's object.
    if (engine::ParticleSystem* fx = coinFx.Get()) fx->Emit(CONST::BASE_COIN_PK / 5);
    BattleTimers::After(*this, PlainNextDelay, &PopupEndGame::Next);
}

void PopupEndGame::Next() {
    Hide();
    if (GamePlayUI* ui = GamePlayManager::Hub()) ui->ShowPopupHeartProcess();
}

void PopupEndGame::ActiveLosePopup() {
    // A loss is reported with 0 coins as soon as its panel opens, whichever button follows,
    // whereas a win is reported when its coins are paid.
    BattleServices::LevelEnd(false, 0);
    if (engine::Button* next = continueBtn.Get()) next->GetGameObject().SetActive(false);
    SetActive(losePopup.Get(), true);
    if (engine::Button* home = homeBtn.Get()) {
        // The home and replay handlers capture nothing and look the battle up at the press, so
        // they do not depend on this popup.
        home->ReplaceListeners([] {
            if (GamePlayManager* battle = GamePlayManager::Instance()) battle->LoadMain(HomePlacement);
        });
    }
    if (engine::Button* replay = replayBtn.Get()) {
        replay->ReplaceListeners([] {
            if (GamePlayManager* battle = GamePlayManager::Instance()) battle->Replay();
        });
    }
    engine::WeakRef<PopupEndGame> self(this);
    if (engine::Button* again = newBattleBtn.Get()) {
        again->ReplaceListeners([self] {
            if (PopupEndGame* popup = self.Get()) popup->NewBattle();
        });
    }
}

void PopupEndGame::NewBattle() {
    AssetsManager::PlaySound2D("Click_sfx");
    // The new battle starts from the reward callback, not from the press, and needs no popup by
    // then.
    BattleServices::ShowRewarded(NewBattlePlacement, [] {
        if (GamePlayManager* battle = GamePlayManager::Instance()) battle->NewBattle();
    });
}

// The list is never empty: a missing asset, a missing "zones" array or one without strings falls
// back to a single x1 zone. Entries that are not strings are skipped.
std::vector<std::string> PopupEndGame::LoadZoneNames() {
    std::vector<std::string> names;
    const auto json = engine::Resources::Load(ZonesAsset);
    if (json && json->contains("zones") && (*json)["zones"].is_array()) {
        for (const auto& zone : (*json)["zones"]) {
            if (zone.is_string()) names.push_back(zone.get<std::string>());
        }
    }
    if (names.empty()) {
        DebugExtensions::LogError("PopupEndGame", std::string("No reward zones in ") + ZonesAsset + ": one zone of x1");
        names.emplace_back("Zone_x1");
    }
    return names;
}

PopupEndGame& PopupEndGame::Build(engine::Transform& parent, const std::vector<std::string>& zoneNames) {
    using L = GameplayLook;
    auto& popup = Widgets::PopupScreen<PopupEndGame>(parent);
    engine::GameObject& screen = popup.GetGameObject();
    engine::Transform& root = screen.GetTransform();
    popup.winfx = &Widgets::Rect("WinFx", root,
            {{0, 400}, {600, 600}}).GetGameObject().AddComponent<engine::UIParticle>();
    popup.coinFx = &Widgets::Rect("CoinFx", root,
            {{0, 0}, {100, 100}}).GetGameObject().AddComponent<engine::ParticleSystem>();

    engine::Image& win = Widgets::Panel("WinPopup", root, {{}, L::CardSize}, L::Card);
    engine::Transform& winRoot = win.GetTransform();
    popup.winPopup = &win.GetGameObject();
    Widgets::Line("Title", winRoot, "You win!", {0, 440}, L::TitleFont, L::Ink);
    const float count = static_cast<float>(zoneNames.size());
    for (std::size_t i = 0; i < zoneNames.size(); ++i) {
        // Centres the row on x = 0: three zones sit at -1, 0 and 1 times ZoneWidth, two at -0.5
        // and 0.5.
        const float x = (static_cast<float>(i) - (count - 1.0f) / 2.0f) * L::ZoneWidth;
        // The panel's name is data: Update and GetCoin read the multiplier from it, so renaming
        // the object changes the pay.
        engine::Image& zone = Widgets::Panel(zoneNames[i], winRoot, {{x, L::ZonesY}, {L::ZoneWidth, 90}},
                i % 2 == 0 ? L::Gold : L::BarFill);
        Widgets::Line("Multiplier", zone.GetTransform(), "x" + std::to_string(Helpers::GetIntFromString(zoneNames[i])),
                {}, 40, L::Ink);
        // The reference cast throws std::bad_cast if a panel's transform is not a RectTransform.
        popup.points.emplace_back(&dynamic_cast<engine::RectTransform&>(zone.GetTransform()));
    }
    // The turning points lie one unit inside the row's outer edges, so the arrow is still over a
    // zone at both ends. With three zones that is 1.5 times ZoneWidth, less 1.
    const float reach = count * L::ZoneWidth / 2.0f - 1.0f;
    popup.left = &Widgets::Rect("Left", winRoot, {{-reach, L::ZonesY}, {10, 10}});
    popup.right = &Widgets::Rect("Right", winRoot, {{reach, L::ZonesY}, {10, 10}});
    engine::Image& pointer = Widgets::Decor("Arrow", winRoot, {{0, L::ZonesY}, {30, 120}}, L::Ink);
    popup.arrow = &pointer.GetTransform();
    popup.coinTMP = &Widgets::Line("CoinTMP", winRoot, "", {0, 20}, L::BodyFont, L::Ink);
    popup.getRewardBtn = &Widgets::VideoButton("GetRewardBtn", winRoot, {{0, -180}, L::WideButton}, L::Video,
            "Get reward");
    popup.noThankBtn = &Widgets::PaddedButton("NoThankBtn", winRoot, {{0, -340}, L::SmallButton}, L::Quiet,
            "No, thanks");

    engine::Image& lose = Widgets::Panel("LosePopup", root, {{}, L::CardSize}, L::Card);
    engine::Transform& loseRoot = lose.GetTransform();
    popup.losePopup = &lose.GetGameObject();
    Widgets::Line("Title", loseRoot, "You lose", {0, 440}, L::TitleFont, L::Ink);
    popup.continueBtn = &Widgets::PaddedButton("ContinueBtn", loseRoot, {{0, 100}, L::WideButton}, L::Apply,
            "Continue");
    popup.homeBtn = &Widgets::PaddedButton("HomeBtn", loseRoot, {{-L::RowButtonStep, -200}, L::RowButton}, L::Quiet,
            "Home");
    popup.replayBtn = &Widgets::PaddedButton("ReplayBtn", loseRoot, {{0, -200}, L::RowButton}, L::Apply, "Replay");
    popup.newBattleBtn =
        &Widgets::VideoButton("NewBattleBtn", loseRoot, {{L::RowButtonStep, -200}, L::RowButton}, L::Video,
                "New battle");
    // Both panels and the screen start inactive; ShowEndGamePopup later activates the screen and
    // the panel that fits the result.
    win.GetGameObject().SetActive(false);
    lose.GetGameObject().SetActive(false);
    screen.SetActive(false);
    return popup;
}
