/*
 * Fills one series card and runs its single visible button. Setup stores the series, hides all
 * four buttons, then offers one of them according to the saved unlocks, the star balance and the
 * series already tried. Unlocking and a finished star video end in a picker refresh, while Play
 * and a finished trial go through BattleStart, which records the theme and shows the opponent
 * screen or, without one, loads the scene after a delay. Buttons and video callbacks hold the card
 * weakly, so a late call on a destroyed card does nothing.
 */
#include "battle/progression/SeriesPrefab.h"

#include <algorithm>

#include "battle/progression/PopupSeriesPK.h"
#include "engine/log/Log.h"
#include "foundation/app/ISceneChanger.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/content/ConfigGame.h"
#include "foundation/core/EnumInfo.h"
#include "foundation/save/PlayerPrefsData.h"
#include "foundation/save/ResourcesManager.h"
#include "battle/progression/GameCalls.h"

namespace {

// The saved lists keep series as plain ints, so renumbering the enum would change what existing
// saves mean.
bool Holds(const std::vector<int>& list, Series series) {
    return std::find(list.begin(), list.end(), static_cast<int>(series)) != list.end();
}

BaseUI* FindOpponentScreen() {
    return AssetsManager::HasInstance() ? AssetsManager::Instance().loadingPKMode.Get() : nullptr;
}

}  // namespace

std::string SeriesPrefab::SeriesName() const { return std::string(EnumName(_seriesData.series)); }

void SeriesPrefab::InactivateAllButton() {
    for (const auto* button : {&playButton, &tryOnButton, &adsButton, &unlockButton}) {
        if (engine::Button* shown = button->Get()) shown->GetGameObject().SetActive(false);
    }
}

void SeriesPrefab::Setup() {
    // A card never filled has nothing to redraw. The argument is _seriesData itself, so the other
    // Setup must keep working when data aliases its own member.
    if (_hasData) Setup(_seriesData);
}

void SeriesPrefab::Setup(const SeriesData& data) {
    _seriesData = data;
    _hasData = true;
    // A recycled card may still show another series' button, so all of them go dark before one is
    // offered.
    InactivateAllButton();
    if (engine::Label* name = title.Get()) name->SetText(SeriesName());
    if (engine::Label* cost = price.Get()) {
        cost->SetText(std::to_string(data.starUnlock) + " <sprite name=star>");
        // Shown again explicitly, because an earlier series on this card may have hidden it as
        // unlocked.
        cost->GetGameObject().SetActive(true);
    }
    if (engine::Image* picture = thumbnail.Get()) picture->SetPicture(data.thumbnail);
    // The first match wins. For a locked series costing 50 stars, a balance of 60 offers the
    // unlock; a balance of 30 offers the trial if isTryOn is set and the series was not tried yet,
    // and the star video otherwise.
    if (Holds(PlayerPrefsData::UnlockedSeries(), data.series)) {
        if (engine::Label* cost = price.Get()) cost->GetGameObject().SetActive(false);
        Offer(playButton, &SeriesPrefab::Play);
    } else if (ResourcesManager::Star() >= data.starUnlock) {
        Offer(unlockButton, &SeriesPrefab::Unlock);
    } else if (Holds(PlayerPrefsData::TryOnSeries(), data.series) || !data.isTryOn) {
        Offer(adsButton, &SeriesPrefab::StarVideo);
    } else {
        Offer(tryOnButton, &SeriesPrefab::TryOn);
    }
}

void SeriesPrefab::Offer(const engine::WeakRef<engine::Button>& button, void (SeriesPrefab::*action)()) {
    engine::Button* shown = button.Get();
    if (!shown) return;
    shown->GetGameObject().SetActive(true);
    // Replacing rather than adding keeps one action per button however often the card is set up.
    shown->ReplaceListeners([self = engine::WeakRef<SeriesPrefab>(this), action] {
        if (SeriesPrefab* card = self.Get()) (card->*action)();
    });
}

void SeriesPrefab::RefreshPicker() {
    if (PopupSeriesPK* owner = picker.Get()) owner->ResetCallback();
}

void SeriesPrefab::Play() {
    BattleStart(_seriesData.GetRandomTheme());
    GameCalls::Event("pk_start");
    ConfigGame::currentSeries = _seriesData.series;
    if (PopupSeriesPK* owner = picker.Get()) owner->Hide();
}

void SeriesPrefab::Unlock() {
    // The balance may have changed since the card was drawn; stars never go below zero.
    if (ResourcesManager::Star() < _seriesData.starUnlock) {
        engine::Log::Warning("[SeriesPrefab] Not enough stars to unlock " + SeriesName());
        RefreshPicker();
        return;
    }
    // The refresh comes last so that the redrawn cards see both the new unlock and the lower
    // balance: 120 stars less a cost of 100 leaves 20.
    UnlockSeries();
    ResourcesManager::SetStar(ResourcesManager::Star() - _seriesData.starUnlock);
    RefreshPicker();
}

void SeriesPrefab::StarVideo() {
    GameCalls::Event("pk_group_ads", "pk_grouptheme ", SeriesName());
    GameCalls::Rewarded("pk_group", [self = engine::WeakRef<SeriesPrefab>(this)] {
        if (SeriesPrefab* card = self.Get()) card->WatchAdsFinished();
    });
}

void SeriesPrefab::TryOn() {
    GameCalls::Event("pk_group_ads", "pk_grouptheme ", SeriesName());
    GameCalls::Rewarded("try_on_series", [self = engine::WeakRef<SeriesPrefab>(this)] {
        if (SeriesPrefab* card = self.Get()) card->TryOnGameFinished();
    });
}

void SeriesPrefab::UnlockSeries() {
    std::vector<int> unlocked = PlayerPrefsData::UnlockedSeries();
    if (Holds(unlocked, _seriesData.series)) return;
    unlocked.push_back(static_cast<int>(_seriesData.series));
    PlayerPrefsData::SetUnlockedSeries(unlocked);
}

void SeriesPrefab::TryOnSeries() {
    std::vector<int> tried = PlayerPrefsData::TryOnSeries();
    if (Holds(tried, _seriesData.series)) return;
    tried.push_back(static_cast<int>(_seriesData.series));
    PlayerPrefsData::SetTryOnSeries(tried);
}

void SeriesPrefab::TryOnGameFinished() {
    // Recorded before the battle starts, so the next Setup no longer offers the trial.
    TryOnSeries();
    ConfigGame::currentSeries = _seriesData.series;
    BattleStart(_seriesData.GetRandomTheme());
}

void SeriesPrefab::WatchAdsFinished() {
    if (PopupSeriesPK* owner = picker.Get()) owner->StarFx();
    RefreshPicker();
}

void SeriesPrefab::BattleStart(ThemeItemType themeItemType) {
    GameCalls::LoadingStart();
    ConfigGame::themeItemType = themeItemType;
    // The find-opponent screen loads the battle after its roulette; the card's own load is only for
    // a run without that screen, so one start is one load.
    if (BaseUI* screen = FindOpponentScreen()) {
        screen->Show(false);
        return;
    }
    Invoke(&SeriesPrefab::LoadScene, BattleLoadDelay);
}

void SeriesPrefab::LoadScene() { ISceneChanger::Load("Gameplay"); }
