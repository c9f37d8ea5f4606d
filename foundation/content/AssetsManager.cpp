/*
 * Builds the game's content catalogue, fills in missing first-run player data, and answers queries
 * that combine the two. OnCreate loads, validates and splits the wardrobe by slot; Start depends
 * on those slot lists when it dresses the doll. Queries read the player's progress afresh from
 * PlayerPrefsData and search the content lists in order, so the first match wins. The pointers
 * they return lead into those lists and hold only while the lists are unchanged. Most failed
 * lookups log an error and give a fallback or null.
 */
#include "foundation/content/AssetsManager.h"

#include <algorithm>
#include <array>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/random/Random.h"
#include "foundation/app/AudioManager.h"
#include "foundation/content/ConfigGame.h"
#include "foundation/content/ContentLoader.h"
#include "foundation/content/ContentValidator.h"
#include "foundation/core/DebugExtensions.h"
#include "foundation/core/EffectClickPool.h"
#include "foundation/core/Helpers.h"
#include "foundation/save/DataManager.h"
#include "foundation/save/PlayerPrefsData.h"
#include "foundation/save/VEvents.h"
#include "foundation/ui/LoadingScreen.h"

namespace {

template <class T>
bool Holds(const std::vector<T>& list, const T& value) {
    return std::ranges::find(list, value) != list.end();
}

// The list must not be empty, which both callers check first. The reference points into the list,
// so callers copy the string out before a local list goes away.
const std::string& RandomArmor(const std::vector<DollSkin>& skins) {
    const int index = engine::Random::Range(0, static_cast<int>(skins.size()));
    return skins[static_cast<std::size_t>(index)].armor;
}

// Only ranks the new theme before the others. Three themes go through the three exchanges
// (0,1), (0,2), (1,2), each made when the first ranks after the second; longer lists keep the
// others' order.
void PutNewThemeFirst(std::vector<ThemeItemType>& themes, ThemeItemType newTheme) {
    if (themes.size() != 3) {
        // Themes A, B, N, C with N new become N, A, B, C.
        std::ranges::stable_partition(themes, [newTheme](ThemeItemType t) { return t == newTheme; });
        return;
    }
    const auto ranksAfter = [newTheme](ThemeItemType a, ThemeItemType b) { return a != newTheme && b == newTheme; };
    // The result can differ from a stable move: A, B, N becomes N, B, A, because the exchange
    // (0,2) sends A to the back.
    for (const auto& [i, j] : std::array<std::pair<int, int>, 3>{{{0, 1}, {0, 2}, {1, 2}}}) {
        if (ranksAfter(themes[i], themes[j])) std::swap(themes[i], themes[j]);
    }
}

// Serves both as the least size of a usable combination and as the length a chosen one is cut to.
constexpr std::size_t kBattleThemeCount = 3;

}  // namespace

AssetsManager::AssetsManager(std::string manifestPath) : manifestPath_(std::move(manifestPath)) {}

// Leaves manifestPath_ empty, which is how OnCreate knows to keep this content instead of loading
// over it.
AssetsManager::AssetsManager(ContentSet content) : ContentSet(std::move(content)) {}

void AssetsManager::OnCreate() {
    underWareBot = UnderWareBotArmor;
    underWareTop = UnderWareTopArmor;
    Singleton::OnCreate();
    // When another object holds the singleton, this one stops here and loads nothing.
    if (!HasInstance() || &Instance() != this) return;
    // The cast assigns only the ContentSet part, leaving the catalogue's own members as they are.
    if (!manifestPath_.empty()) static_cast<ContentSet&>(*this) = ContentLoader::LoadSet(manifestPath_);
    ContentValidator::Validate(*this);
    SplitWardrobe();
}

void AssetsManager::Start() {
    InitBaseSkins();
    SetupDefault();
    SubscribeCurrencySounds();
    ShowLoadingScreen();
}

void AssetsManager::ShowLoadingScreen() {
    if (LoadingScreen* overlay = loadingScreen.Get()) {
        overlay->Show(false);
        return;
    }
    DebugExtensions::LogWarning(*this, "No loading overlay to show");
}

void AssetsManager::Update() {
    // Without an AudioManager a tap gives neither sound nor click effect.
    if (!engine::Input::GetMouseButtonDown(0) || !AudioManager::HasInstance()) return;
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Vector2 pointer = engine::Input::MousePosition();
    PlayClick(camera->ScreenToWorldPoint({pointer.x, pointer.y, ClickDepth}));
}

void AssetsManager::OnDestroy() {
    // The handlers sit in events that are not members of this object, so they have to be removed
    // by hand. Clearing the list afterwards keeps a removal from running twice.
    for (const auto& unsubscribe : currencyUnsubscribers_) unsubscribe();
    currencyUnsubscribers_.clear();
    Singleton::OnDestroy();
}

// Appends copies in authored order, so it counts on empty slot lists; a second run would double
// each item. The order matters because FirstRunHairIndex is a position in the resulting hair list.
void AssetsManager::SplitWardrobe() {
    for (const auto& skin : dollSkins.dollSkins) {
        if (IsWardrobeSlot(skin.equipmentType)) Skins(skin.equipmentType).push_back(skin);
    }
}

std::vector<DollSkin>& AssetsManager::Skins(EquipmentType equipmentType) {
    switch (equipmentType) {
        case EquipmentType::Top: return topSkins;
        case EquipmentType::Pant: return pantSkins;
        case EquipmentType::Bag: return bagSkins;
        case EquipmentType::Hat: return hatSkins;
        case EquipmentType::Hair: return hairSkins;
        case EquipmentType::Glass: return glassSkins;
        case EquipmentType::Shoes: return shoesSkins;
        case EquipmentType::Socks: return socksSkins;
        case EquipmentType::Dress: return dressSkins;
        case EquipmentType::Necklace: return necklaceSkins;
        case EquipmentType::Skirt: return skirtSkins;
        default:
            DebugExtensions::LogError(*this, "No wardrobe list for slot " + EnumName(equipmentType));
            // The reference handed out is mutable, so anything an earlier caller put into this
            // shared list is dropped before it is returned again.
            noSkins_.clear();
            return noSkins_;
    }
}

// Draws from the slot's whole list, hidden-rank items included, and gives DefaultArmor without a
// log for a slot outside the wardrobe.
std::string AssetsManager::GetRandomSkin(EquipmentType equipmentType) {
    if (!IsWardrobeSlot(equipmentType)) return DefaultArmor;
    const auto& skins = Skins(equipmentType);
    if (skins.empty()) {
        DebugExtensions::LogError(*this, "No item in the wardrobe for slot " + EnumName(equipmentType));
        return DefaultArmor;
    }
    return RandomArmor(skins);
}

// Unlike GetRandomSkin, leaves out items marked isHiddenRank and logs an error for a slot outside
// the wardrobe.
std::string AssetsManager::GetRandomDollSkin(EquipmentType equipmentType) {
    if (!IsWardrobeSlot(equipmentType)) {
        DebugExtensions::LogError(*this, "Argument out of range: equipmentType " + EnumName(equipmentType));
        return DefaultArmor;
    }
    const auto valid = ValidSkins(Skins(equipmentType));
    if (valid.empty()) {
        DebugExtensions::LogError(*this, "No item an opponent can draw for slot " + EnumName(equipmentType));
        return DefaultArmor;
    }
    return RandomArmor(valid);
}

std::vector<DollSkin> AssetsManager::ValidSkins(const std::vector<DollSkin>& skins) {
    std::vector<DollSkin> valid;
    std::ranges::copy_if(skins, std::back_inserter(valid), [](const DollSkin& s) { return !s.isHiddenRank; });
    return valid;
}

const ListSuitData* AssetsManager::GetSkinByTheme(ThemeItemType themeItemType) const {
    const auto it = std::ranges::find(suits, themeItemType, &ListSuitData::theme);
    return it == suits.end() ? nullptr : &*it;
}

// Initialises the wardrobe slots whether or not something is equipped, where InitBaseSkins touches
// only the unequipped ones. Hair goes through its own path, so the loop skips it.
void AssetsManager::SetDefault() {
    WearFirstRunHair();
    for (const auto slot : EnumInfo<EquipmentType>::members) {
        if (IsWardrobeSlot(slot.value) && slot.value != EquipmentType::Hair) DataManager::Instance().InitSkin(slot.value);
    }
    currentHair = DataManager::Instance().GetSkin(EquipmentType::Hair);
}

void AssetsManager::WearFirstRunHair() {
    // Index 3 needs at least four items: a list of three stops here, a list of four passes.
    if (hairSkins.size() <= FirstRunHairIndex) {
        DebugExtensions::LogError(*this, "Fewer than four hair items: no first-run hair");
        DataManager::Instance().InitSkin(EquipmentType::Hair);
        return;
    }
    DataManager::Instance().InitSkin(hairSkins[FirstRunHairIndex]);
}

void AssetsManager::InitBaseSkins() {
    DataManager& data = DataManager::Instance();
    if (!data.IsEquipped(EquipmentType::Hair)) WearFirstRunHair();
    for (const auto slot : EnumInfo<EquipmentType>::members) {
        if (!IsWardrobeSlot(slot.value) || slot.value == EquipmentType::Hair) continue;
        if (!data.IsEquipped(slot.value)) data.InitSkin(slot.value);
    }
    // Read back after the hair step above, so the field matches what DataManager holds, be it an
    // earlier choice or the first-run hair.
    currentHair = data.GetSkin(EquipmentType::Hair);
}

// Runs at each start, so the series, try-on and day values are added only where absent and
// existing progress is kept.
void AssetsManager::SetupDefault() {
    auto series = PlayerPrefsData::UnlockedSeries();
    if (!Holds(series, static_cast<int>(Series::Daily))) series.push_back(static_cast<int>(Series::Daily));
    PlayerPrefsData::SetUnlockedSeries(series);

    for (const auto theme : defaultThemes) DataManager::Instance().UnlockNewThemeData(theme);

    auto tryOn = PlayerPrefsData::TryOnSeries();
    if (!Holds(tryOn, -1)) {
        tryOn.push_back(-1);
        PlayerPrefsData::SetTryOnSeries(tryOn);
    }
    if (PlayerPrefsData::PK_DayNo() == 0) PlayerPrefsData::SetPK_DayNo(1);
    DataManager::Instance().UnlockNewCity(CityType::USA);
    SplitSeries();
}

// Clears both lists first, so it can be run again after seriesData changes without doubling
// entries.
void AssetsManager::SplitSeries() {
    seriesDataFree.clear();
    seriesDataVip.clear();
    for (const auto& series : seriesData) (series.isVip ? seriesDataVip : seriesDataFree).push_back(series);
}

void AssetsManager::SubscribeCurrencySounds() {
    const auto subscribe = [this](engine::Event<>& event, const char* soundName) {
        const int id = event.Add([soundName] { PlaySound2D(soundName); });
        // Capturing event by reference is valid after this lambda returns, because it refers to
        // the caller's event and not to the parameter. That event must still exist when OnDestroy
        // runs the removal.
        currencyUnsubscribers_.push_back([&event, id] { event.Remove(id); });
    };
    subscribe(VEvents::OnTakeCoin(), "Takecoin_sfx");
    subscribe(VEvents::OnSpendCoin(), "Sellcoin_sfx");
    subscribe(VEvents::OnSpendStar(), "Usestar_sfx");
    subscribe(VEvents::OnTakeStar(), "Takestar_sfx");
}

const CityData* AssetsManager::CurrentCityData() const {
    const auto& cities = citiesData.cities;
    const auto it = std::ranges::find(cities, PlayerPrefsData::CurrentCity(), &CityData::cityType);
    if (it != cities.end()) return &*it;
    DebugExtensions::LogError(*this, "Can't find city data");
    return nullptr;
}

// The search begins at the current city itself, so that one is returned if it is not in the
// unlocked list.
const CityData* AssetsManager::NextCityData() const {
    const auto& cities = citiesData.cities;
    const auto unlocked = PlayerPrefsData::UnlockedCities();
    CityType candidate = PlayerPrefsData::CurrentCity();
    // At most as many candidates as the asset has cities; none at all when it is empty.
    for (std::size_t step = 0; step < cities.size(); ++step) {
        // A locked candidate with no entry in the content is passed over, yet still uses up one of
        // the steps.
        if (!Holds(unlocked, candidate)) {
            const auto it = std::ranges::find(cities, candidate, &CityData::cityType);
            if (it != cities.end()) return &*it;
        }
        candidate = Helpers::GetNextEnumValue(candidate);
    }
    DebugExtensions::LogError(*this, "Can't find next city data");
    return nullptr;
}

std::vector<ThemeItemType> AssetsManager::GetCurrentTheme() {
    return PickCombination(std::nullopt);
}

std::vector<ThemeItemType> AssetsManager::GetCurrentThemeWithInNewTheme() {
    return PickCombination(ConfigGame::newTheme);
}

// Keeps the combinations whose themes are all unlocked, then picks one at random. If none contains
// the new theme, it calls itself once without one; that second call can only end in a pick or the
// fallback themes.
std::vector<ThemeItemType> AssetsManager::PickCombination(std::optional<ThemeItemType> newTheme) {
    const auto unlocked = PlayerPrefsData::UnlockedTheme();
    _matchedList.clear();
    for (const auto& item : combinationData.combination) {
        // A set of fewer than three cannot make a battle.
        if (item.data.size() < kBattleThemeCount) continue;
        const bool fits = newTheme ? ContainsAll(item.data, unlocked, *newTheme) : ContainsAll(item.data, unlocked);
        if (fits) _matchedList.push_back(item.data);
    }
    if (_matchedList.empty()) {
        if (!newTheme) {
            DebugExtensions::LogError(*this, "Can't find theme combination; the default themes are used");
            return FallbackThemes();
        }
        DebugExtensions::LogError(*this, "Can't find theme combination with new theme " + EnumName(*newTheme));
        return PickCombination(std::nullopt);
    }
    // Shuffling and taking the front is the random choice. The front is copied, so reordering and
    // cutting it leaves _matchedList whole.
    Helpers::Shuffle(_matchedList);
    auto chosen = _matchedList.front();
    // Must come before the cut: A, B, C, N becomes N, A, B, C and then N, A, B, while cutting
    // first would lose N.
    if (newTheme) PutNewThemeFirst(chosen, *newTheme);
    chosen.resize(kBattleThemeCount);
    return chosen;
}

// Gives fewer than three themes, or none, when defaultThemes is that short.
std::vector<ThemeItemType> AssetsManager::FallbackThemes() const {
    const std::size_t count = std::min(defaultThemes.size(), kBattleThemeCount);
    return {defaultThemes.begin(), defaultThemes.begin() + static_cast<std::ptrdiff_t>(count)};
}

bool AssetsManager::ContainsAll(const std::vector<ThemeItemType>& list,
                                const std::vector<ThemeItemType>& valuesToCheck) {
    // An empty list counts as contained; PickCombination has already skipped short sets by then.
    return std::ranges::all_of(list, [&](ThemeItemType theme) { return Holds(valuesToCheck, theme); });
}

bool AssetsManager::ContainsAll(const std::vector<ThemeItemType>& list, const std::vector<ThemeItemType>& valuesToCheck,
                                ThemeItemType newTheme) {
    // Since newTheme has to be in the list, it must be among valuesToCheck as well for this to
    // hold.
    return Holds(list, newTheme) && ContainsAll(list, valuesToCheck);
}

// Null when the ladder is empty or when the current rank's reward theme has no entry.
const ThemeData* AssetsManager::GetThemeData() const {
    const RankData* rank = GetCurrentRank();
    return rank ? GetThemeData(rank->themesReward) : nullptr;
}

const ThemeData* AssetsManager::GetThemeData(ThemeItemType theme) const {
    const auto& themes = themesData.themes;
    const auto it = std::ranges::find(themes, theme, &ThemeData::theme);
    return it == themes.end() ? nullptr : &*it;
}

const RankData* AssetsManager::FindRank(RankType rankType) const {
    const auto& ranks = ranksData.ranksData;
    if (ranks.empty()) {
        DebugExtensions::LogError(*this, "Ranks data is empty");
        return nullptr;
    }
    const auto it = std::ranges::find(ranks, rankType, &RankData::rankType);
    return it == ranks.end() ? &ranks.front() : &*it;
}

const RankData* AssetsManager::GetCurrentRank() const {
    return FindRank(PlayerPrefsData::CurrentRank());
}

const RankData* AssetsManager::GetRank(RankType rankType) const {
    return FindRank(rankType);
}

// If the following rank has no entry, FindRank gives the first one, so a non-null result does not
// prove that a higher rank exists.
const RankData* AssetsManager::GetNextRank() const {
    const RankData* next = FindRank(Helpers::GetNextEnumValue(PlayerPrefsData::CurrentRank()));
    if (next) DebugExtensions::Log(*this, "Next rank: " + EnumName(next->rankType));
    return next;
}

const RankData* AssetsManager::GetNextRank(RankType rankType) const {
    return FindRank(Helpers::GetNextEnumValue(rankType));
}

const RankData* AssetsManager::GetPrevRank(RankType rankType) const {
    return FindRank(Helpers::GetPrevEnumValue(rankType));
}

std::vector<RankData> AssetsManager::GetRanksAfterCurrent() const {
    const auto& ranks = ranksData.ranksData;
    if (ranks.empty()) {
        DebugExtensions::LogError(*this, "Ranks data is empty");
        return {};
    }
    std::vector<RankData> after;
    // Walks the ladder backwards and stops before its first entry; the player's current rank plays
    // no part. R0, R1, R2, LastRank gives R2, R1. Stepping back from rend needs a non-empty
    // ladder, which the check above ensures.
    for (auto it = ranks.rbegin(); it != std::prev(ranks.rend()); ++it) {
        if (it->rankType != RankType::LastRank) after.push_back(*it);
    }
    return after;
}

// Looks up Queen, not the LastRank value that GetRanksAfterCurrent filters out; without a Queen
// entry the first rank is returned.
const RankData* AssetsManager::GetLastRank() const {
    return FindRank(RankType::Queen);
}

void AssetsManager::PlayClick(const engine::Vector3& worldPoint) {
    ObjectPoolBase<EffectClick>::Instance().Spawn(worldPoint);
    PlaySound2D("Click_sfx");
}

// Being static, it lets the currency handlers play sounds without holding a pointer to the
// catalogue.
void AssetsManager::PlaySound2D(const std::string& soundName) {
    if (AudioManager::HasInstance()) AudioManager::Instance().PlaySound2D(soundName);
}
