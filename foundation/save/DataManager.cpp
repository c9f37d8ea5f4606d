/*
 * Keeps three JSON records in memory and applies the unlocking and wearing rules over separately
 * stored keys. Instance builds the object on first use, loads the records and writes them straight
 * back; two of them then save themselves through change callbacks. The item methods hold no state
 * of their own: they read a list or map through PlayerPrefsData, change the copy and hand it back,
 * so an edit that is not handed back is lost. Slots that clash are cleared to the empty text, not
 * removed, and the equip queries tell this apart from a missing entry.
 */
#include "foundation/save/DataManager.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/BoundedJson.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/content/SlotClash.h"
#include "foundation/core/EnumInfo.h"
#include "foundation/save/PlayerPrefsData.h"
#include "engine/service/PersistentState.h"

namespace {

using engine::PlayerPrefs;

// The stored record under `key`, or a new one when the key is absent. A text that is not a JSON
// object comes only from outside the game: it gives a new record with a warning, so start-up
// goes on and the next save replaces the text.
template <class Record>
Record LoadRecord(const char* key, const char* logLabel) {
    if (!PlayerPrefs::HasKey(key)) return Record{};
    const std::string text = PlayerPrefs::GetString(key);
    if (logLabel) engine::Log::Info(logLabel + text);
    std::string why;
    const auto json = engine::BoundedJson::Parse(text, &why);
    if (json.is_discarded() || !json.is_object()) {
        if (why.empty()) why = "not an object";
        engine::Log::Warning(std::string("Stored ") + key + " is not a JSON record (" + why + "), a new one replaces it: " + text);
        return Record{};
    }
    return Record::FromJson(json);
}

template <class T>
bool Holds(const std::vector<T>& list, const T& value) {
    return std::ranges::find(list, value) != list.end();
}

// Appends the value unless the list holds it; true when it appended.
template <class T>
bool AppendNew(std::vector<T>& list, const T& value) {
    if (Holds(list, value)) return false;
    list.push_back(value);
    return true;
}

void ClearClashing(SlotMap<std::string>& equips, EquipmentType position) {
    // The cleared slot stays in the map with an empty text, so GetSkin returns that text for it
    // rather than the default armor.
    for (const auto slot : SlotClash::ClearedBy(position)) equips.Set(slot, "");
}

}  // namespace

DataManager& DataManager::Instance() {
    auto& slot = Slot();
    if (!slot) {
        // The slot is filled before loading, so a call to Instance during LoadRecords gets this
        // object and does not start a second load.
        slot.reset(new DataManager());
        slot->LoadRecords();
    }
    return *slot;
}

void DataManager::ResetInstance() {
    Slot().reset();
}

std::unique_ptr<DataManager>& DataManager::Slot() {
    // A function-local static is made on the first call, so it is ready even for calls made while
    // globals elsewhere are being set up.
    static std::unique_ptr<DataManager> instance;
    return instance;
}

DataManager::DataManager() = default;

void DataManager::LoadRecords() {
    UserData = LoadRecord<::UserData>(UserDataKey, "User Data: ");
    // Set after the load, since the assignment above replaces the whole record; the save below
    // then stores a new record at once.
    UserData.OnValueChanged = [this] { SaveUserData(); };
    SaveUserData();

    SettingData = LoadRecord<::SettingData>(SettingDataKey, "Setting Data: ");
    SettingData.OnValueChanged = [this] { SaveSetting(); };
    SaveSetting();

    // A null label skips the log line here; SaveGame logs this record just below. No change
    // callback is set for it.
    SaveGameData = LoadRecord<::SaveGameData>(SaveGameDataKey, nullptr);
    SaveGame();
}

void DataManager::SaveUserData() {
    PlayerPrefs::SetString(UserDataKey, UserData.ToJson());
}

void DataManager::SaveSetting() {
    PlayerPrefs::SetString(SettingDataKey, SettingData.ToJson());
}

void DataManager::SaveGame(std::optional<::SaveGameData> saveGameData) {
    if (saveGameData) SaveGameData = *saveGameData;
    const std::string text = SaveGameData.ToJson();
    engine::Log::Info("Save Game Data: " + text);
    PlayerPrefs::SetString(SaveGameDataKey, text);
}

void DataManager::UnlockNewSkin(EquipmentType equipmentType, int themeId) {
    if (!EnumDefined(equipmentType)) {
        engine::Log::Warning("Invalid equipmentType: " + std::to_string(static_cast<int>(equipmentType)));
        return;
    }
    if (themeId < 0) {
        engine::Log::Warning("Invalid themeId: " + std::to_string(themeId));
        return;
    }
    auto unlocked = PlayerPrefsData::SkinUnlocked();
    std::vector<int>* list = unlocked.Find(equipmentType);
    if (!list) {
        unlocked.Set(equipmentType, {});
        list = unlocked.Find(equipmentType);
    }
    AppendNew(*list, themeId);
    PlayerPrefsData::SetSkinUnlocked(unlocked);
}

bool DataManager::IsSkinUnlocked(EquipmentType equipmentType, int themeId) const {
    const auto unlocked = PlayerPrefsData::SkinUnlocked();
    const std::vector<int>* list = unlocked.Find(equipmentType);
    return list && Holds(*list, themeId);
}

bool DataManager::IsSkinEquipped(EquipmentType equipmentType, const std::string& armorStr) const {
    const auto equips = PlayerPrefsData::CurrentEquips();
    const std::string* worn = equips.Find(equipmentType);
    // A slot with no entry is false for every armor text, even the default one that GetSkin
    // reports for it.
    return worn && *worn == armorStr;
}

bool DataManager::IsEquipped(EquipmentType position) const {
    return PlayerPrefsData::CurrentEquips().Contains(position);
}

std::string DataManager::GetSkin(EquipmentType equipmentType) const {
    const auto equips = PlayerPrefsData::CurrentEquips();
    const std::string* worn = equips.Find(equipmentType);
    return worn ? *worn : AssetsManager::DefaultArmor;
}

void DataManager::EquipSkin(EquipmentType position, const std::string& armor) {
    // Instance is reached only when a manager exists; without one the hair is still stored below.
    if (position == EquipmentType::Hair && AssetsManager::HasInstance()) AssetsManager::Instance().currentHair = armor;
    auto equips = PlayerPrefsData::CurrentEquips();
    // Clashes are cleared before the armor is set, so the new armor stands whatever the clash list
    // holds.
    ClearClashing(equips, position);
    equips.Set(position, armor);
    PlayerPrefsData::SetCurrentEquips(equips);
}

// Only clears the clashing slots, with one store read and write for each; EquipSkin does the same
// clearing in a single write.
void DataManager::ValidEquip(EquipmentType position) {
    for (const auto slot : SlotClash::ClearedBy(position)) EquipSkinForValid(slot, "");
}

// Sets this slot alone: unlike EquipSkin it clears no clashing slots and leaves currentHair as it
// is.
void DataManager::EquipSkinForValid(EquipmentType position, const std::string& armor) {
    auto equips = PlayerPrefsData::CurrentEquips();
    equips.Set(position, armor);
    PlayerPrefsData::SetCurrentEquips(equips);
}

void DataManager::InitSkin(const DollSkin& dollSkin) {
    UnlockNewSkin(dollSkin.equipmentType, dollSkin.themeId);
    EquipSkinForValid(dollSkin.equipmentType, dollSkin.armor);
}

void DataManager::InitSkin(EquipmentType position) {
    EquipSkinForValid(position, position == EquipmentType::Pant ? AssetsManager::UnderWareBotArmor
                                                                 : AssetsManager::DefaultArmor);
}

void DataManager::UnlockNewCity(CityType newCity) {
    auto cities = PlayerPrefsData::UnlockedCities();
    // A city already on the list changes nothing, not even the current city; a new one becomes
    // current as well.
    if (!AppendNew(cities, newCity)) return;
    PlayerPrefsData::SetUnlockedCities(cities);
    PlayerPrefsData::SetCurrentCity(newCity);
}

void DataManager::UnlockNewThemeData(ThemeItemType newTheme) {
    auto themes = PlayerPrefsData::UnlockedTheme();
    if (AppendNew(themes, newTheme)) PlayerPrefsData::SetUnlockedTheme(themes);
}

bool DataManager::IsShowSelfCare() const {
    // The day number starts at 1, so without the unlock flag this turns true on day 3 and holds on
    // later days: day 2 gives false, day 4 true.
    return PlayerPrefsData::PK_DayNo() >= 3 || PlayerPrefsData::UnlockedSelfCare();
}

bool DataManager::IsShowSelfCareTutorial() const {
    // Without the unlock flag only day 3 itself counts, and only until the tutorial is finished;
    // day 4 gives false.
    return PlayerPrefsData::UnlockedSelfCare() ||
           (!PlayerPrefsData::TutorialSelfCareFinished() && PlayerPrefsData::PK_DayNo() == 3);
}

bool DataManager::IsContainsPose(const std::string& pose) const {
    return Holds(PlayerPrefsData::UnlockedPoses(), pose);
}

bool DataManager::IsContainsAttack(const std::string& anim) const {
    return Holds(PlayerPrefsData::UnlockedAttacks(), anim);
}

void DataManager::UnlockPose(const std::string& pose) {
    auto poses = PlayerPrefsData::UnlockedPoses();
    if (AppendNew(poses, pose)) PlayerPrefsData::SetUnlockedPoses(poses);
}

void DataManager::UnlockAttack(const std::string& anim) {
    auto attacks = PlayerPrefsData::UnlockedAttacks();
    if (AppendNew(attacks, anim)) PlayerPrefsData::SetUnlockedAttacks(attacks);
}

bool DataManager::IsEquippedPose(const std::string& pose) const {
    return PlayerPrefsData::CurrentPose() == pose;
}

bool DataManager::IsEquippedAttack(const std::string& anim) const {
    return PlayerPrefsData::CurrentAttack() == anim;
}

// Stores the name as given; whether the pose was unlocked is not checked here.
void DataManager::EquipPose(const std::string& pose) {
    PlayerPrefsData::SetCurrentPose(pose);
}

void DataManager::EquipAttack(const std::string& anim) {
    PlayerPrefsData::SetCurrentAttack(anim);
}

namespace {
// Put back as a fresh process has it (between tests).
[[maybe_unused]] const bool kPersistentState = engine::PersistentState::Register("DataManager", [] { DataManager::ResetInstance(); });
}  // namespace
