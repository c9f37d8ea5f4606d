/*
 * Picks the battle's three themes and turns each into the suit pieces offered on the catwalk.
 * LoadLevelTheme fixes the order of the themes and records the leading one in ConfigGame; LoadData
 * then counts a use of each theme and takes the suit with that number. The order matters, because
 * the position in the combination decides the role. Start runs LoadData after OnCreate has chosen
 * the themes, and a paid theme change repeats both steps.
 */
#include "battle/flow/GameLevelManager.h"

#include <algorithm>
#include <string>

#include "foundation/content/AssetsManager.h"
#include "foundation/content/ConfigGame.h"
#include "foundation/core/DebugExtensions.h"
#include "foundation/save/PlayerPrefsData.h"

// Neither pointer is owned and either may be null. Bind has to come before LoadData for the battle
// to learn its special mode.
void GameLevelManager::Bind(GamePlayScoring* gamePlayManager, ILiveStreamPanel* panelLiveStream) {
    gamePlayManager_ = gamePlayManager;
    panelLiveStream_ = panelLiveStream;
}

void GameLevelManager::OnCreate() {
    LoadLevelTheme();
}

void GameLevelManager::Start() {
    LoadData();
}

void GameLevelManager::LoadLevelTheme() {
    AssetsManager& assets = AssetsManager::Instance();
    const bool withNewTheme = ConfigGame::newTheme != ThemeItemType::None;
    _combination = FitCombination(withNewTheme ? assets.GetCurrentThemeWithInNewTheme() : assets.GetCurrentTheme());
    // Chosen before the ConfigGame fields below are overwritten, because ChooseTheme compares
    // against their old values.
    const ThemeItemType chosen = ChooseTheme();
    ConfigGame::themeItemType = chosen;
    ConfigGame::prevTheme = chosen;
    // The new theme is used up here, so the next load goes back to the ordinary combination.
    ConfigGame::newTheme = ThemeItemType::None;
    PutFirst(chosen);
}

std::array<ThemeItemType, GameLevelManager::ThemeCount> GameLevelManager::FitCombination(
    const std::vector<ThemeItemType>& themes) {
    std::array<ThemeItemType, ThemeCount> combination{};
    if (themes.size() < ThemeCount) {
        DebugExtensions::LogError("GameLevelManager", "The theme combination holds " + std::to_string(themes.size()) +
                                                          " themes; its themes are repeated");
    }
    // A short combination repeats its themes rather than leave a role without one.
    for (std::size_t i = 0; i < ThemeCount && !themes.empty(); ++i) combination[i] = themes[i % themes.size()];
    return combination;
}

ThemeItemType GameLevelManager::ChooseTheme() const {
    if (PlayerPrefsData::TutorialBattleFinished()) {
        if (ConfigGame::newTheme != ThemeItemType::None) return ConfigGame::newTheme;
        // Avoids leading with the same theme twice running: if A led last time, the combination A,
        // B, C gives B.
        return _combination[0] != ConfigGame::prevTheme ? _combination[0] : _combination[1];
    }
    // Until the tutorial battle is finished a pending new theme isn't considered here, and the
    // comparison is with the current theme.
    return _combination[0] != ConfigGame::themeItemType ? _combination[0] : _combination[1];
}

void GameLevelManager::PutFirst(ThemeItemType theme) {
    const auto found = std::ranges::find(_combination, theme);
    if (found == _combination.end()) {
        // A new theme that no unlocked combination holds still leads the battle it was promised.
        DebugExtensions::LogWarning(*this, "The combination lacks the theme " + EnumName(theme) + "; it leads instead");
        _combination[0] = theme;
        return;
    }
    // A swap keeps all three themes: A, B, C led by C becomes C, B, A.
    std::iter_swap(_combination.begin(), found);
}

void GameLevelManager::LoadData() {
    std::array<SuitData, ThemeCount> suits;
    for (std::size_t i = 0; i < ThemeCount; ++i) {
        // Counted before the lookup, so a theme never used before asks for suit 1, not 0. A theme
        // repeated in the combination is counted twice and asks for two successive suits.
        UseTheme(_combination[i]);
        suits[i] = SuitOf(_combination[i]);
    }
    TakeFormal(suits[0]);
    TakeCasual(suits[1]);
    TakeInappropriate(suits[2]);
    // Read after TakeFormal, since the special item comes from the leading theme's suit.
    const bool special = !SpecialFormal.isNull;
    if (gamePlayManager_) gamePlayManager_->isSpecialMode = special;
    DebugExtensions::Log(*this, std::string("Special MODE: ") + (special ? "True" : "False"));
}

SuitData GameLevelManager::SuitOf(ThemeItemType theme) const {
    const ListSuitData* list = AssetsManager::Instance().GetSkinByTheme(theme);
    if (!list) {
        DebugExtensions::LogError(*this, "No suit list for theme " + EnumName(theme));
    } else if (const SuitData* suit = list->Get(GetIdSuit(theme))) {
        return *suit;
    }
    // Nothing to offer: the underwear bottom, no special item, empty pieces elsewhere.
    SuitData empty;
    empty.bot.isNull = true;
    return empty;
}

SuitPosition GameLevelManager::Bottom(const SuitPosition& bot) {
    SuitPosition worn = bot;
    // A suit without a bottom gets the underwear armor; isNull stays set, so readers can still
    // tell.
    if (worn.isNull) worn.armor = AssetsManager::Instance().underWareBot;
    return worn;
}

void GameLevelManager::TakeFormal(const SuitData& suit) {
    TopFormal = suit.top;
    BotFormal = Bottom(suit.bot);
    ShoeFormal = suit.shoe;
    HairFormal = suit.hair;
    SpecialFormal = suit.special;
    if (SpecialFormal.isNull) SpecialFormal.armor = AssetsManager::DefaultArmor;
}

void GameLevelManager::TakeCasual(const SuitData& suit) {
    TopCasual = suit.top;
    BotCasual = Bottom(suit.bot);
    ShoeCasual = suit.shoe;
    HairCasual = suit.hair;
}

void GameLevelManager::TakeInappropriate(const SuitData& suit) {
    TopInappropriate = suit.top;
    BotInappropriate = Bottom(suit.bot);
    ShoeInappropriate = suit.shoe;
    HairInappropriate = suit.hair;
}

void GameLevelManager::ReLoadLevelTheme() {
    LoadLevelTheme();
    // Must follow LoadLevelTheme, or the suits would belong to the old themes; the panel text is
    // refreshed last.
    LoadData();
    if (panelLiveStream_) panelLiveStream_->LoadText();
}

void GameLevelManager::RecruitSkinsLevel() {
    // Keeps the themes but counts another use of each, which moves them on to their next suits.
    LoadData();
}

void GameLevelManager::UseTheme(ThemeItemType theme) {
    ++AssetsManager::Instance().ThemeUsedDict[theme];
}

int GameLevelManager::GetIdSuit(ThemeItemType theme) const {
    const auto& used = AssetsManager::Instance().ThemeUsedDict;
    const auto found = used.find(theme);
    return found == used.end() ? 0 : found->second;
}
