/*
 * Gives the stored keys typed getters and setters over the preference store. Getters go through
 * PlayerPrefsExtension, which answers a missing or wrongly typed value with a default; setters of
 * plain numbers and texts write to PlayerPrefs directly, while flags, lists, enums, maps and dates
 * are first turned into their stored form. Nothing is cached here, and no range is checked.
 * Changing a list or map takes three steps: get the copy, edit it, and pass it to the setter.
 */
#include "foundation/save/PlayerPrefsData.h"

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"

using engine::PlayerPrefs;
using Ext = PlayerPrefsExtension;

PlayerPrefsData::DateTime PlayerPrefsData::LastLoginDay() {
    // A missing or unreadable date comes back as the first day of year 1, which sorts before a
    // real login day.
    return Ext::GetDateTime(LastLoginDayKey);
}

void PlayerPrefsData::SetLastLoginDay(DateTime value) {
    Ext::SetDateTime(LastLoginDayKey, value);
}

int PlayerPrefsData::PK_DayNo() {
    // Day counting starts at 1 when nothing is stored, and the checks for day 3 in DataManager
    // build on that.
    return Ext::GetInt(PK_DayNoKey, 1);
}

void PlayerPrefsData::SetPK_DayNo(int value) {
    PlayerPrefs::SetInt(PK_DayNoKey, value);
}

std::vector<int> PlayerPrefsData::PK_DayPlayed() {
    // A missing key gives an empty list and a warning in the log, on each read until a list is
    // stored.
    return Ext::GetIntList(PK_DayPlayedKey);
}

void PlayerPrefsData::SetPK_DayPlayed(const std::vector<int>& value) {
    Ext::SetIntList(PK_DayPlayedKey, value);
}

int PlayerPrefsData::SelfCare_DayNo() {
    // Starts at 0, unlike PK_DayNo, which starts at 1.
    return Ext::GetInt(SelfCare_DayNoKey, 0);
}

void PlayerPrefsData::SetSelfCare_DayNo(int value) {
    PlayerPrefs::SetInt(SelfCare_DayNoKey, value);
}

std::vector<int> PlayerPrefsData::UnlockedSeries() {
    return Ext::GetIntList(UnlockedSeriesKey);
}

void PlayerPrefsData::SetUnlockedSeries(const std::vector<int>& value) {
    Ext::SetIntList(UnlockedSeriesKey, value);
}

std::vector<int> PlayerPrefsData::TryOnSeries() {
    return Ext::GetIntList(TryOnSeriesKey);
}

void PlayerPrefsData::SetTryOnSeries(const std::vector<int>& value) {
    Ext::SetIntList(TryOnSeriesKey, value);
}

std::vector<CityType> PlayerPrefsData::UnlockedCities() {
    // The second argument is the message prefix for a stored name that matches no city.
    return Ext::GetEnumList<CityType>(UnlockedCitiesKey, "Invalid city name found in PlayerPrefs: ");
}

void PlayerPrefsData::SetUnlockedCities(const std::vector<CityType>& value) {
    Ext::SetEnumList(UnlockedCitiesKey, value);
}

CityType PlayerPrefsData::CurrentCity() {
    return Ext::GetEnum(CurrentCityKey, CityType::Default);
}

void PlayerPrefsData::SetCurrentCity(CityType value) {
    Ext::SetEnum(CurrentCityKey, value);
}

bool PlayerPrefsData::UnlockedSelfCare() {
    // Flags are stored as the integers 0 and 1; only 1 reads as true, so a missing flag is false.
    return Ext::GetBool(UnlockedSelfCareKey);
}

void PlayerPrefsData::SetUnlockedSelfCare(bool value) {
    Ext::SetBool(UnlockedSelfCareKey, value);
}

int PlayerPrefsData::CurrentPKHeart() {
    return Ext::GetInt(CurrentPKHeartKey, 0);
}

void PlayerPrefsData::SetCurrentPKHeart(int value) {
    PlayerPrefs::SetInt(CurrentPKHeartKey, value);
}

int PlayerPrefsData::CurrentMilestonePKHeart() {
    return Ext::GetInt(CurrentMilestonePKHeartKey, 0);
}

void PlayerPrefsData::SetCurrentMilestonePKHeart(int value) {
    PlayerPrefs::SetInt(CurrentMilestonePKHeartKey, value);
}

RankType PlayerPrefsData::CurrentRank() {
    // The rank is stored apart from CurrentExpRank, so a caller that changes both must call both
    // setters.
    return Ext::GetEnum(CurrentRankKey, RankType::Beginner);
}

void PlayerPrefsData::SetCurrentRank(RankType value) {
    Ext::SetEnum(CurrentRankKey, value);
}

int PlayerPrefsData::CurrentExpRank() {
    return Ext::GetInt(CurrentExpRankKey, 0);
}

void PlayerPrefsData::SetCurrentExpRank(int value) {
    PlayerPrefs::SetInt(CurrentExpRankKey, value);
}

SlotMap<std::vector<int>> PlayerPrefsData::SkinUnlocked() {
    // Text such as Hair:3,7;Pant:1 gives the list 3, 7 for Hair and 1 for Pant; an entry that
    // names no slot is skipped with a warning.
    return Ext::GetSlotIntListMap(SkinUnlockedKey);
}

void PlayerPrefsData::SetSkinUnlocked(const SlotMap<std::vector<int>>& value) {
    Ext::SetSlotIntListMap(SkinUnlockedKey, value);
}

SlotMap<std::string> PlayerPrefsData::CurrentEquips() {
    // A slot whose stored text ends after the colon is kept with an empty value, so a cleared slot
    // survives a reload.
    return Ext::GetSlotTextMap(CurrentEquipsKey);
}

void PlayerPrefsData::SetCurrentEquips(const SlotMap<std::string>& value) {
    // The text is built once, so the log shows exactly what is stored.
    const std::string text = Ext::SlotTextMapText(value);
    engine::Log::Info("AAA: " + text);
    PlayerPrefs::SetString(CurrentEquipsKey, text);
}

int PlayerPrefsData::HeartPercentAdditionalLevel() {
    return Ext::GetInt(HeartPercentAdditionalLevelKey, 1);
}

void PlayerPrefsData::SetHeartPercentAdditionalLevel(int value) {
    PlayerPrefs::SetInt(HeartPercentAdditionalLevelKey, value);
}

int PlayerPrefsData::ExpPercentAdditionalLevel() {
    return Ext::GetInt(ExpPercentAdditionalLevelKey, 1);
}

void PlayerPrefsData::SetExpPercentAdditionalLevel(int value) {
    PlayerPrefs::SetInt(ExpPercentAdditionalLevelKey, value);
}

bool PlayerPrefsData::TutorialBattleFinished() {
    return Ext::GetBool(TutorialBattleFinishedKey);
}

void PlayerPrefsData::SetTutorialBattleFinished(bool value) {
    Ext::SetBool(TutorialBattleFinishedKey, value);
}

bool PlayerPrefsData::TutorialSelfCareFinished() {
    return Ext::GetBool(TutorialSelfCareFinishedKey);
}

void PlayerPrefsData::SetTutorialSelfCareFinished(bool value) {
    Ext::SetBool(TutorialSelfCareFinishedKey, value);
}

bool PlayerPrefsData::TutorialBodyFinished() {
    return Ext::GetBool(TutorialBodyFinishedKey);
}

void PlayerPrefsData::SetTutorialBodyFinished(bool value) {
    Ext::SetBool(TutorialBodyFinishedKey, value);
}

bool PlayerPrefsData::TutorialSkinCareFinished() {
    return Ext::GetBool(TutorialSkinCareFinishedKey);
}

void PlayerPrefsData::SetTutorialSkinCareFinished(bool value) {
    Ext::SetBool(TutorialSkinCareFinishedKey, value);
}

bool PlayerPrefsData::TutorialClickSelfCareFinished() {
    return Ext::GetBool(TutorialClickSelfCareFinishedKey);
}

void PlayerPrefsData::SetTutorialClickSelfCareFinished(bool value) {
    Ext::SetBool(TutorialClickSelfCareFinishedKey, value);
}

int PlayerPrefsData::UpgradeBodyCount() {
    return Ext::GetInt(UpgradeBodyCountKey, 0);
}

void PlayerPrefsData::SetUpgradeBodyCount(int value) {
    PlayerPrefs::SetInt(UpgradeBodyCountKey, value);
}

int PlayerPrefsData::SkinCareCount() {
    return Ext::GetInt(SkinCareCountKey, 0);
}

void PlayerPrefsData::SetSkinCareCount(int value) {
    PlayerPrefs::SetInt(SkinCareCountKey, value);
}

std::vector<ThemeItemType> PlayerPrefsData::UnlockedTheme() {
    return Ext::GetEnumList<ThemeItemType>(UnlockedThemeKey, "Invalid theme name found in PlayerPrefs: ");
}

void PlayerPrefsData::SetUnlockedTheme(const std::vector<ThemeItemType>& value) {
    Ext::SetEnumList(UnlockedThemeKey, value);
}

std::string PlayerPrefsData::CurrentPose() {
    return Ext::GetString(CurrentPoseKey, "");
}

void PlayerPrefsData::SetCurrentPose(const std::string& value) {
    PlayerPrefs::SetString(CurrentPoseKey, value);
}

std::string PlayerPrefsData::CurrentAttack() {
    return Ext::GetString(CurrentAttackKey, "");
}

void PlayerPrefsData::SetCurrentAttack(const std::string& value) {
    PlayerPrefs::SetString(CurrentAttackKey, value);
}

std::vector<std::string> PlayerPrefsData::UnlockedPoses() {
    return Ext::GetStringList(UnlockedPosesKey);
}

void PlayerPrefsData::SetUnlockedPoses(const std::vector<std::string>& value) {
    // Names are joined with commas, so a pose name must not hold one.
    Ext::SetStringList(UnlockedPosesKey, value);
}

std::vector<std::string> PlayerPrefsData::UnlockedAttacks() {
    return Ext::GetStringList(UnlockedAttacksKey);
}

void PlayerPrefsData::SetUnlockedAttacks(const std::vector<std::string>& value) {
    Ext::SetStringList(UnlockedAttacksKey, value);
}

int PlayerPrefsData::CurrentRanking() {
    // The ranking starts at 500 when none is stored, not at 0 like the counts.
    return Ext::GetInt(CurrentRankingKey, 500);
}

void PlayerPrefsData::SetCurrentRanking(int value) {
    PlayerPrefs::SetInt(CurrentRankingKey, value);
}

int PlayerPrefsData::CoinPackSelfCareAdsCount() {
    // Nothing here adds to the count: the caller reads it, adds to it and writes the sum back.
    return Ext::GetInt(CoinPackSelfCareAdsCountKey, 0);
}

void PlayerPrefsData::SetCoinPackSelfCareAdsCount(int value) {
    PlayerPrefs::SetInt(CoinPackSelfCareAdsCountKey, value);
}

bool PlayerPrefsData::GetUnlockTab(EquipmentType equipmentType) {
    // Each slot has its own key, made of the prefix and the slot name: Hair gives
    // unlockTab_key_Hair. With no key stored the result is false.
    return Ext::GetBool(UnlockTabKeyPrefix + EnumName(equipmentType));
}

void PlayerPrefsData::UnlockTab(EquipmentType equipmentType) {
    // Only true is written, so a second call leaves the same value.
    Ext::SetBool(UnlockTabKeyPrefix + EnumName(equipmentType), true);
}
