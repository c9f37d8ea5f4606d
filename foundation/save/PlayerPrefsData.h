/*
 * Names the game's stored keys and declares static getters and setters for them, so callers deal
 * in numbers, lists, enums and slot maps and not in stored text. The class has no instance fields;
 * its state is the preference store itself. Two callers that each hold a copy of the same list can
 * overwrite each other, as the last setter call wins. Key texts bind the code to existing saves: a
 * renamed key finds nothing, and its getter falls back to the default.
 */
#pragma once

#include <string>
#include <vector>

#include "foundation/content/CityType.h"
#include "foundation/content/EquipmentType.h"
#include "foundation/content/RankType.h"
#include "foundation/content/ThemeItemType.h"
#include "foundation/save/PlayerPrefsExtension.h"
#include "foundation/save/SlotMap.h"

// Typed accessors of the game's stored keys. Every setter writes to the store at once; every
// getter reads the store again, so a list or map it returns is a copy until handed back.
class PlayerPrefsData {
public:
    using DateTime = PlayerPrefsExtension::DateTime;

    // Stored key names; the names are the persisted format.
    static constexpr const char* LastLoginDayKey = "LastLoginDay";
    static constexpr const char* PK_DayNoKey = "PK_DayNo";
    static constexpr const char* PK_DayPlayedKey = "PK_DayPlayed";
    static constexpr const char* SelfCare_DayNoKey = "SelfCare_DayNo";
    static constexpr const char* UnlockedSeriesKey = "UnlockedSeries";
    static constexpr const char* TryOnSeriesKey = "TryOnSeries";
    static constexpr const char* UnlockedCitiesKey = "UnlockedCities";
    static constexpr const char* CurrentCityKey = "CurrentCity";
    static constexpr const char* UnlockedSelfCareKey = "UnlockedSelfCare";
    static constexpr const char* CurrentPKHeartKey = "CurrentPKHeart";
    static constexpr const char* CurrentMilestonePKHeartKey = "CurrentMilestonePKHeart";
    static constexpr const char* CurrentRankKey = "CurrentRank";
    static constexpr const char* CurrentExpRankKey = "CurrentExpRank";
    // Holds slots with theme numbers, as in Hair:3,7, while CurrentEquips below holds one armor
    // text for each slot.
    static constexpr const char* SkinUnlockedKey = "SkinUnlocked";
    static constexpr const char* CurrentEquipsKey = "CurrentEquips";
    static constexpr const char* HeartPercentAdditionalLevelKey = "HeartPercentAdditionalLevel";
    static constexpr const char* ExpPercentAdditionalLevelKey = "ExpPercentAdditionalLevel";
    static constexpr const char* TutorialBattleFinishedKey = "TutorialBattleFinished";
    static constexpr const char* TutorialSelfCareFinishedKey = "TutorialSelfCareFinished";
    // The _key ending is part of the stored name, here and in the two keys below.
    static constexpr const char* TutorialBodyFinishedKey = "TutorialBodyFinished_key";
    static constexpr const char* TutorialSkinCareFinishedKey = "TutorialSkinCareFinished_key";
    // The text differs from the constant's name, and stored flags are found only under this exact
    // text.
    static constexpr const char* TutorialClickSelfCareFinishedKey = "TutorialClickSkinCareFinished_key";
    static constexpr const char* UpgradeBodyCountKey = "UpgradeBodyCount";
    static constexpr const char* SkinCareCountKey = "SkinCareCount";
    // Stored as ThemeUnlocked, not under the constant's own name; the keys from currentPose down
    // differ in case or wording too.
    static constexpr const char* UnlockedThemeKey = "ThemeUnlocked";
    static constexpr const char* CurrentPoseKey = "currentPose";
    static constexpr const char* CurrentAttackKey = "currentAttack";
    static constexpr const char* UnlockedPosesKey = "unlockPose";
    static constexpr const char* UnlockedAttacksKey = "unlockAttack";
    static constexpr const char* CurrentRankingKey = "currentRanking";
    static constexpr const char* CoinPackSelfCareAdsCountKey = "coinPackSelfCareAdsCount";
    // Not a whole key: a slot name is added to it, which gives one flag for each slot.
    static constexpr const char* UnlockTabKeyPrefix = "unlockTab_key_";

    static DateTime LastLoginDay();
    static void SetLastLoginDay(DateTime value);
    // Gives 1 when nothing is stored; DataManager shows self-care from day 3.
    static int PK_DayNo();
    static void SetPK_DayNo(int value);
    static std::vector<int> PK_DayPlayed();
    static void SetPK_DayPlayed(const std::vector<int>& value);
    static int SelfCare_DayNo();
    static void SetSelfCare_DayNo(int value);
    static std::vector<int> UnlockedSeries();
    static void SetUnlockedSeries(const std::vector<int>& value);
    static std::vector<int> TryOnSeries();
    static void SetTryOnSeries(const std::vector<int>& value);
    // DataManager appends new cities at the end and skips one already there, so its unlocks keep
    // their order.
    static std::vector<CityType> UnlockedCities();
    static void SetUnlockedCities(const std::vector<CityType>& value);
    static CityType CurrentCity();
    // Does not check that the city is unlocked; UnlockNewCity writes the list first and then calls
    // this.
    static void SetCurrentCity(CityType value);
    static bool UnlockedSelfCare();
    static void SetUnlockedSelfCare(bool value);
    static int CurrentPKHeart();
    static void SetCurrentPKHeart(int value);
    static int CurrentMilestonePKHeart();
    static void SetCurrentMilestonePKHeart(int value);
    static RankType CurrentRank();
    static void SetCurrentRank(RankType value);
    static int CurrentExpRank();
    static void SetCurrentExpRank(int value);
    static SlotMap<std::vector<int>> SkinUnlocked();
    // Replaces the whole map, so start from SkinUnlocked and edit that copy, or the other slots
    // lose their lists.
    static void SetSkinUnlocked(const SlotMap<std::vector<int>>& value);
    // A slot can be missing or hold an empty text: GetSkin gives the default armor for the first
    // and the empty text for the second, as after a clash.
    static SlotMap<std::string> CurrentEquips();
    static void SetCurrentEquips(const SlotMap<std::string>& value);
    static int HeartPercentAdditionalLevel();
    static void SetHeartPercentAdditionalLevel(int value);
    static int ExpPercentAdditionalLevel();
    static void SetExpPercentAdditionalLevel(int value);
    static bool TutorialBattleFinished();
    static void SetTutorialBattleFinished(bool value);
    static bool TutorialSelfCareFinished();
    static void SetTutorialSelfCareFinished(bool value);
    static bool TutorialBodyFinished();
    static void SetTutorialBodyFinished(bool value);
    static bool TutorialSkinCareFinished();
    static void SetTutorialSkinCareFinished(bool value);
    static bool TutorialClickSelfCareFinished();
    static void SetTutorialClickSelfCareFinished(bool value);
    static int UpgradeBodyCount();
    static void SetUpgradeBodyCount(int value);
    static int SkinCareCount();
    static void SetSkinCareCount(int value);
    static std::vector<ThemeItemType> UnlockedTheme();
    static void SetUnlockedTheme(const std::vector<ThemeItemType>& value);
    // The current pose is stored apart from the unlocked list, and setting it does not unlock it.
    static std::string CurrentPose();
    static void SetCurrentPose(const std::string& value);
    static std::string CurrentAttack();
    static void SetCurrentAttack(const std::string& value);
    static std::vector<std::string> UnlockedPoses();
    static void SetUnlockedPoses(const std::vector<std::string>& value);
    static std::vector<std::string> UnlockedAttacks();
    static void SetUnlockedAttacks(const std::vector<std::string>& value);
    // Gives 500 until a ranking has been stored.
    static int CurrentRanking();
    static void SetCurrentRanking(int value);
    static int CoinPackSelfCareAdsCount();
    static void SetCoinPackSelfCareAdsCount(int value);

    // "unlockTab_key_" + the slot name; nothing locks a tab again.
    static bool GetUnlockTab(EquipmentType equipmentType);
    static void UnlockTab(EquipmentType equipmentType);
};
