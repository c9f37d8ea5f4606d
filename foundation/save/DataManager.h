#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/content/CityType.h"
#include "foundation/content/DollSkin.h"
#include "foundation/content/EquipmentType.h"
#include "foundation/content/ThemeItemType.h"
#include "foundation/save/SaveGameData.h"
#include "foundation/save/SettingData.h"
#include "foundation/save/UserData.h"

// The game's save-data front: the three stored JSON records and the rules for unlocking and
// wearing items, cities, themes, poses and attacks over the stored keys. One plain object made
// on first use; every change is written to the preference store at once.
class DataManager {
public:
    static constexpr const char* UserDataKey = "UserData";
    static constexpr const char* SettingDataKey = "SettingData";
    static constexpr const char* SaveGameDataKey = "SaveGameData";

    // The first access loads (or starts) the records and stores them at once.
    static DataManager& Instance();
    // Forgets the instance, so the next access loads the records again (a fresh run in tests).
    static void ResetInstance();

    ::UserData UserData;
    ::SettingData SettingData;
    ::SaveGameData SaveGameData;

    void SaveUserData();
    void SaveSetting();
    // A given record replaces the held one before it is written.
    void SaveGame(std::optional<::SaveGameData> saveGameData = std::nullopt);
    void SaveAllData() { SaveGame(); }
    void ImportData() {}

    // Wardrobe.
    void UnlockNewSkin(EquipmentType equipmentType, int themeId);
    bool IsSkinUnlocked(EquipmentType equipmentType, int themeId) const;
    bool IsSkinEquipped(EquipmentType equipmentType, const std::string& armorStr) const;
    // A slot cleared to the empty text counts as equipped.
    bool IsEquipped(EquipmentType position) const;
    // "default" for a slot with no entry; the empty text for a cleared slot.
    std::string GetSkin(EquipmentType equipmentType) const;
    void EquipSkin(EquipmentType position, const std::string& armor);
    void ValidEquip(EquipmentType position);
    void EquipSkinForValid(EquipmentType position, const std::string& armor);
    void InitSkin(const DollSkin& dollSkin);
    void InitSkin(EquipmentType position);

    // Progress.
    void UnlockNewCity(CityType newCity);
    void UnlockNewThemeData(ThemeItemType newTheme);
    bool IsShowSelfCare() const;
    bool IsShowSelfCareTutorial() const;

    // Poses and attacks, by animation name.
    bool IsContainsPose(const std::string& pose) const;
    bool IsContainsAttack(const std::string& anim) const;
    void UnlockPose(const std::string& pose);
    void UnlockAttack(const std::string& anim);
    bool IsEquippedPose(const std::string& pose) const;
    bool IsEquippedAttack(const std::string& anim) const;
    void EquipPose(const std::string& pose);
    void EquipAttack(const std::string& anim);

private:
    DataManager();
    void LoadRecords();
    static std::unique_ptr<DataManager>& Slot();
};
