/*
 * Checks that DataManager loads its JSON records from PlayerPrefs on first access, repairs what it
 * cannot read, and writes changes back at once. The tests fill the store first, then touch the
 * manager, then compare the stored text, so member order and slot order count as part of the
 * result. Later tests cover the rules for outfits, unlocks, the makeover and poses, which are kept
 * under keys of their own. The manager holds its records in memory: text put in the store after
 * the first access is not seen until ResetInstance.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/save/DataManager.h"
#include "foundation/save/PlayerPrefsData.h"

using engine::Log;
using engine::LogLevel;
using engine::PlayerPrefs;

namespace {

// The records are compared as exact text, so members must be written in this order and without
// spaces.
constexpr const char* kFirstUserData = R"({"CurrentLevel":0,"UnlockedLevel":0,"PlayerName":"You","IsAcceptGDPR":false})";
constexpr const char* kFirstSettingData =
    R"({"AlreadyRate":false,"Sound":true,"Music":true,"Notification":true,"Vibration":true})";

class DataManagerTest : public ::testing::Test {
protected:

    // Asks for the instance on each call, so a test that resets the manager does not go on using
    // the old one.
    static DataManager& Data() { return DataManager::Instance(); }
    // Reads the raw text instead of the parsed map, which lets the tests check slot order and
    // cleared slots.
    static std::string Equips() { return PlayerPrefs::GetString(PlayerPrefsData::CurrentEquipsKey); }
};

TEST_F(DataManagerTest, FirstAccessOnAnEmptyStoreWritesTheThreeNewRecords) {
    // The call is made for its effect: creating the manager loads the three records and writes
    // them.
    Data();
    EXPECT_EQ(PlayerPrefs::GetString("UserData"), kFirstUserData);
    EXPECT_EQ(PlayerPrefs::GetString("SettingData"), kFirstSettingData);
    EXPECT_EQ(PlayerPrefs::GetString("SaveGameData"), "{}");
    // The save game record is logged even when it is new, while the user record is not.
    EXPECT_EQ(Log::Count(LogLevel::Info, "Save Game Data: {}"), 1);
    EXPECT_EQ(Log::Count(LogLevel::Info, "User Data: "), 0);
    EXPECT_EQ(Log::Count(LogLevel::Warning, ""), 0);
}

TEST_F(DataManagerTest, StoredRecordsLoadMemberByMemberAndAreRewrittenAtOnce) {
    // Holds two of the five known members and one unknown. The missing ones take their new-record
    // values, and Extra is gone after the rewrite.
    const std::string setting = R"({"Sound":false,"Vibration":false,"Extra":7})";
    PlayerPrefs::SetString("SettingData", setting);
    PlayerPrefs::SetString("UserData", R"({"PlayerName":"Mia","CurrentLevel":4})");

    EXPECT_FALSE(Data().SettingData.Sound());
    EXPECT_TRUE(Data().SettingData.Music());
    EXPECT_EQ(Data().UserData.PlayerName(), "Mia");
    // The log shows the text as it was found, before the rewrite puts the members in their fixed
    // order.
    EXPECT_TRUE(Log::Contains("Setting Data: " + setting));
    EXPECT_TRUE(Log::Contains(R"(User Data: {"PlayerName":"Mia","CurrentLevel":4})"));
    EXPECT_EQ(PlayerPrefs::GetString("SettingData"),
              R"({"AlreadyRate":false,"Sound":false,"Music":true,"Notification":true,"Vibration":false})");
    EXPECT_EQ(PlayerPrefs::GetString("UserData"),
              R"({"CurrentLevel":4,"UnlockedLevel":0,"PlayerName":"Mia","IsAcceptGDPR":false})");
}

TEST_F(DataManagerTest, EveryPropertyChangeRewritesItsRecord) {
    // No separate save call is needed: the setter itself writes the whole record.
    Data().SettingData.SetMusic(false);
    EXPECT_EQ(PlayerPrefs::GetString("SettingData"),
              R"({"AlreadyRate":false,"Sound":true,"Music":false,"Notification":true,"Vibration":true})");
    Data().UserData.SetPlayerName("Zoe");
    EXPECT_EQ(PlayerPrefs::GetString("UserData"),
              R"({"CurrentLevel":0,"UnlockedLevel":0,"PlayerName":"Zoe","IsAcceptGDPR":false})");
    Data().UserData.SetPlayerName("");
    EXPECT_EQ(Data().UserData.PlayerName(), "You");
    EXPECT_EQ(PlayerPrefs::GetString("UserData"), kFirstUserData);
}

TEST_F(DataManagerTest, AStoredRecordThatIsNotAJsonObjectIsReplacedAndNothingElseIsLost) {
    // The first text breaks off inside a literal; others, such as [true] and 42, are valid JSON
    // but not objects. Both kinds are refused.
    for (const std::string bad : {"{\"Sound\":fal", "[true]", "42", "", "null"}) {
        SCOPED_TRACE(bad);
        // Store, manager and captured log are all reset per round; otherwise the loaded record
        // would hide the new text and the warnings would add up.
        PlayerPrefs::UseMemory();
        DataManager::ResetInstance();
        Log::ClearCaptured();
        PlayerPrefs::SetString("SettingData", bad);
        PlayerPrefs::SetString("UserData", R"({"PlayerName":"Mia"})");
        PlayerPrefs::SetInt("Coin", 512);

        EXPECT_TRUE(Data().SettingData.Sound());
        EXPECT_EQ(PlayerPrefs::GetString("SettingData"), kFirstSettingData);
        EXPECT_EQ(Log::Count(LogLevel::Warning, "Stored SettingData is not a JSON record"), 1);
        // Refusing one record leaves the other record and the unrelated Coin value as they were.
        EXPECT_EQ(Data().UserData.PlayerName(), "Mia");
        EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 512);
    }
}

TEST_F(DataManagerTest, ARecordStoredAsAnIntStartsAfresh) {
    // A value of another type under the key does not count as a stored record, so the new one
    // replaces it.
    PlayerPrefs::SetInt("UserData", 3);
    EXPECT_EQ(Data().UserData.PlayerName(), "You");
    EXPECT_EQ(PlayerPrefs::GetString("UserData"), kFirstUserData);
}

TEST_F(DataManagerTest, AMemberOfTheWrongTypeKeepsItsNewRecordValue) {
    // The text "off" is not a boolean, so Sound stays at true. Music is still read from the same
    // record: one bad member does not cost the others.
    PlayerPrefs::SetString("SettingData", R"({"Sound":"off","Music":false})");
    EXPECT_TRUE(Data().SettingData.Sound());
    EXPECT_FALSE(Data().SettingData.Music());
    EXPECT_EQ(Log::Count(LogLevel::Warning, "SettingData member Sound has the wrong type"), 1);
}

// The wrong-type warning prints the member, which recurses once per level: a member nested past the
// parse bound refuses the record like malformed text instead of overflowing the stack.
TEST_F(DataManagerTest, ADeeplyNestedMemberIsRefusedWithTheRecord) {
    // The brackets are balanced, so the text is well formed and depth alone gets it refused.
    constexpr int kLevels = 200000;
    PlayerPrefs::SetString("SettingData", R"({"Sound":)" + std::string(kLevels, '[') + std::string(kLevels, ']') + "}");
    PlayerPrefs::SetString("UserData", R"({"PlayerName":"Mia"})");
    EXPECT_TRUE(Data().SettingData.Sound());
    EXPECT_EQ(Log::Count(LogLevel::Warning, "Stored SettingData is not a JSON record (nested deeper than"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("SettingData"), kFirstSettingData);
    EXPECT_EQ(Data().UserData.PlayerName(), "Mia");
}

TEST_F(DataManagerTest, AnIntMemberTakesOnlyAWholeNumberInRange) {
    // 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits; -2147483649 is one below the
    // smallest int. The rest are too large, fractional, or not numbers at all.
    for (const std::string value : {"4294967297", "-2147483649", "1e30", "2.5", "true", "\"3\""}) {
        SCOPED_TRACE(value);
        // Without the reset the manager would keep the record from the previous round and not read
        // the new text.
        DataManager::ResetInstance();
        Log::ClearCaptured();
        PlayerPrefs::SetString("UserData",
                               R"({"CurrentLevel":)" + value + R"(,"UnlockedLevel":-2147483648,"PlayerName":"Mia"})");
        EXPECT_EQ(Data().UserData.CurrentLevel(), 0);
        // The smallest int itself is in range and must be accepted, even beside a refused member.
        EXPECT_EQ(Data().UserData.UnlockedLevel(), -2147483648);
        EXPECT_EQ(Log::Count(LogLevel::Warning, "UserData member CurrentLevel has the wrong type"), 1);
        EXPECT_EQ(PlayerPrefs::GetString("UserData"),
                  R"({"CurrentLevel":0,"UnlockedLevel":-2147483648,"PlayerName":"Mia","IsAcceptGDPR":false})");
    }
}

TEST_F(DataManagerTest, ANameThatIsNotUtf8IsStillSaved) {
    // The byte 0xFF cannot occur in UTF-8. It is written as the replacement character U+FFFD, the
    // bytes EF BF BD, so the save does not fail over one bad name.
    Data().UserData.SetPlayerName("Mi\xff");
    EXPECT_EQ(PlayerPrefs::GetString("UserData"),
              std::string(R"({"CurrentLevel":0,"UnlockedLevel":0,"PlayerName":"Mi)") + "\xEF\xBF\xBD" +
                  R"(","IsAcceptGDPR":false})");
}

// The clashing slots are cleared before the worn slot is set, so a new slot is added after them.
TEST_F(DataManagerTest, WearingClearsTheClashingSlotsOnly) {
    // Top clears Dress, Pant clears Dress and Skirt, and Dress clears Top, Skirt and Pant.
    // Clearing a slot that is not there yet adds it empty, which is why Skirt is listed before
    // anything was worn in it. Hair clashes with none of them.
    Data().EquipSkin(EquipmentType::Top, "Top/Top01");
    Data().EquipSkin(EquipmentType::Pant, "Pant/Pant01");
    Data().EquipSkin(EquipmentType::Hair, "Hair/Hair02");
    Data().EquipSkin(EquipmentType::Dress, "Dress/Dress01");
    EXPECT_EQ(Equips(), "Dress:Dress/Dress01;Top:;Skirt:;Pant:;Hair:Hair/Hair02");
    EXPECT_EQ(Data().GetSkin(EquipmentType::Top), "");
    // A cleared slot still counts as equipped, because the slot exists in the map. Use
    // IsSkinEquipped to ask about a particular skin.
    EXPECT_TRUE(Data().IsEquipped(EquipmentType::Top));
    EXPECT_FALSE(Data().IsSkinEquipped(EquipmentType::Top, "Top/Top01"));

    // Top and Pant do not clash, so only Dress is emptied here, and existing slots keep their
    // places.
    Data().EquipSkin(EquipmentType::Top, "Top/Top02");
    EXPECT_EQ(Equips(), "Dress:;Top:Top/Top02;Skirt:;Pant:;Hair:Hair/Hair02");

    Data().EquipSkin(EquipmentType::Skirt, "Skirt/Skirt01");
    EXPECT_EQ(Equips(), "Dress:;Top:Top/Top02;Skirt:Skirt/Skirt01;Pant:;Hair:Hair/Hair02");
    EXPECT_TRUE(Data().IsSkinEquipped(EquipmentType::Skirt, "Skirt/Skirt01"));
    // A slot that was never set gives "default" and does not count as equipped.
    EXPECT_EQ(Data().GetSkin(EquipmentType::Bag), "default");
    EXPECT_FALSE(Data().IsEquipped(EquipmentType::Bag));
}

TEST_F(DataManagerTest, ValidEquipAndInitSkinSetSlotsWithoutClearingOthers) {
    Data().EquipSkin(EquipmentType::Top, "Top/Top01");
    // Clears what clashes with Pant but does not add Pant itself.
    Data().ValidEquip(EquipmentType::Pant);
    EXPECT_EQ(Equips(), "Dress:;Top:Top/Top01;Skirt:");

    DollSkin dress;
    dress.equipmentType = EquipmentType::Dress;
    dress.themeId = 2;
    dress.armor = "Dress/Dress02";
    // InitSkin fills the dress slot without emptying Top and also unlocks the dress's theme
    // number.
    Data().InitSkin(dress);
    // Without a skin argument the slot gets its starting value, which depends on the slot:
    // underwear for Pant, "default" for Hat.
    Data().InitSkin(EquipmentType::Pant);
    Data().InitSkin(EquipmentType::Hat);
    EXPECT_EQ(Equips(), "Dress:Dress/Dress02;Top:Top/Top01;Skirt:;Pant:Underware/BotUnder01;Hat:default");
    EXPECT_TRUE(Data().IsSkinUnlocked(EquipmentType::Dress, 2));
}

TEST_F(DataManagerTest, UnlockingASkinKeepsEachNumberOnceAndRefusesBadInput) {
    Data().UnlockNewSkin(EquipmentType::Hair, 3);
    Data().UnlockNewSkin(EquipmentType::Top, 1);
    Data().UnlockNewSkin(EquipmentType::Top, 5);
    // Number 3 is already listed for Hair, so the text does not change; slots stand in the order
    // of their first unlock.
    Data().UnlockNewSkin(EquipmentType::Hair, 3);
    EXPECT_EQ(PlayerPrefs::GetString("SkinUnlocked"), "Hair:3;Top:1,5");

    Log::ClearCaptured();
    Data().UnlockNewSkin(EquipmentType::Hair, -1);
    // The cast makes a value outside the enum; it is reported by its number and nothing is stored.
    Data().UnlockNewSkin(static_cast<EquipmentType>(42), 1);
    EXPECT_EQ(Log::Count(LogLevel::Warning, "Invalid themeId: -1"), 1);
    EXPECT_EQ(Log::Count(LogLevel::Warning, "Invalid equipmentType: 42"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("SkinUnlocked"), "Hair:3;Top:1,5");
    EXPECT_FALSE(Data().IsSkinUnlocked(EquipmentType::Bag, 3));
}

TEST_F(DataManagerTest, UnlockingCitiesAndThemes) {
    // Unlocking a new city also makes it the current one. Paris is unlocked a second time below,
    // and then the current city stays USA.
    Data().UnlockNewCity(CityType::USA);
    Data().UnlockNewCity(CityType::Paris);
    EXPECT_EQ(PlayerPrefsData::CurrentCity(), CityType::Paris);
    PlayerPrefsData::SetCurrentCity(CityType::USA);
    Data().UnlockNewCity(CityType::Paris);
    EXPECT_EQ(PlayerPrefsData::CurrentCity(), CityType::USA);
    EXPECT_EQ(PlayerPrefs::GetString("UnlockedCities"), "USA,Paris");

    Data().UnlockNewThemeData(ThemeItemType::Street);
    Data().UnlockNewThemeData(ThemeItemType::Sleep);
    Data().UnlockNewThemeData(ThemeItemType::Street);
    EXPECT_EQ(PlayerPrefs::GetString("ThemeUnlocked"), "Street,Sleep");
}

TEST_F(DataManagerTest, TheMakeoverOpensFromDayThreeOrByUpgrade) {
    struct Case {
        int day;
        bool tutorialFinished, unlocked, show, tutorial;
    };
    // The makeover shows from day 3 on, or on an earlier day once unlocked. Its tutorial shows on
    // day 3 while unfinished but not on day 4; in the last case the unlock shows it on day 2
    // although it is marked finished.
    for (const Case c : {Case{1, false, false, false, false}, Case{3, false, false, true, true},
                         Case{3, true, false, true, false}, Case{4, false, false, true, false},
                         Case{2, true, true, true, true}}) {
        SCOPED_TRACE(c.day);
        PlayerPrefsData::SetPK_DayNo(c.day);
        PlayerPrefsData::SetTutorialSelfCareFinished(c.tutorialFinished);
        PlayerPrefsData::SetUnlockedSelfCare(c.unlocked);
        EXPECT_EQ(Data().IsShowSelfCare(), c.show);
        EXPECT_EQ(Data().IsShowSelfCareTutorial(), c.tutorial);
    }
}

TEST_F(DataManagerTest, PosesAndAttacksUnlockOnceAndEquipByName) {
    Data().UnlockPose("pose_1");
    Data().UnlockPose("pose_1");
    Data().UnlockAttack("attack_r");
    EXPECT_EQ(PlayerPrefs::GetString("unlockPose"), "pose_1");
    EXPECT_TRUE(Data().IsContainsPose("pose_1"));
    // Poses and attacks are separate lists, so a pose name is not found among the attacks.
    EXPECT_FALSE(Data().IsContainsAttack("pose_1"));
    EXPECT_TRUE(Data().IsContainsAttack("attack_r"));

    Data().EquipPose("pose_1");
    Data().EquipAttack("attack_r");
    EXPECT_TRUE(Data().IsEquippedPose("pose_1"));
    EXPECT_TRUE(Data().IsEquippedAttack("attack_r"));
    EXPECT_EQ(PlayerPrefs::GetString("currentAttack"), "attack_r");
}

}  // namespace
