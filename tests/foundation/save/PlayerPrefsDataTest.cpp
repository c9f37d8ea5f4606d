/*
 * Checks the typed accessors that keep game progress as ints and short texts in PlayerPrefs.
 * Values are written through a setter and compared with the raw stored text, or stored raw and
 * read through a getter, which pins both the key names and the text form. Lists are joined by
 * commas and slot maps by semicolons, enums are stored by name and dates in one fixed layout.
 * Reading is tolerant: a bad value gives the default and a bad piece is dropped, in both cases
 * with the stored text left alone.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/save/PlayerPrefsData.h"

using engine::Log;
using engine::LogLevel;
using engine::PlayerPrefs;

class PlayerPrefsDataTest : public ::testing::Test {
protected:
};

TEST_F(PlayerPrefsDataTest, EmptyStoreGivesTheDefaults) {
    // The defaults are not all zero: the day count and the two additional levels start at 1, the
    // ranking at 500.
    EXPECT_EQ(PlayerPrefsData::PK_DayNo(), 1);
    EXPECT_EQ(PlayerPrefsData::SelfCare_DayNo(), 0);
    EXPECT_EQ(PlayerPrefsData::CurrentCity(), CityType::Default);
    EXPECT_EQ(PlayerPrefsData::CurrentRank(), RankType::Beginner);
    EXPECT_EQ(PlayerPrefsData::CurrentRanking(), 500);
    EXPECT_EQ(PlayerPrefsData::HeartPercentAdditionalLevel(), 1);
    EXPECT_EQ(PlayerPrefsData::ExpPercentAdditionalLevel(), 1);
    EXPECT_FALSE(PlayerPrefsData::TutorialBattleFinished());
    EXPECT_FALSE(PlayerPrefsData::TutorialSelfCareFinished());
    EXPECT_FALSE(PlayerPrefsData::TutorialBodyFinished());
    EXPECT_FALSE(PlayerPrefsData::TutorialSkinCareFinished());
    EXPECT_FALSE(PlayerPrefsData::TutorialClickSelfCareFinished());
    EXPECT_FALSE(PlayerPrefsData::UnlockedSelfCare());
    EXPECT_TRUE(PlayerPrefsData::CurrentEquips().empty());
    EXPECT_TRUE(PlayerPrefsData::SkinUnlocked().empty());
    EXPECT_TRUE(PlayerPrefsData::UnlockedCities().empty());
    EXPECT_TRUE(PlayerPrefsData::UnlockedTheme().empty());
    EXPECT_EQ(PlayerPrefsData::CurrentPose(), "");
    EXPECT_EQ(PlayerPrefsData::LastLoginDay(), PlayerPrefsExtension::MinDateTime());
    EXPECT_EQ(Log::Count(LogLevel::Warning, ""), 0);

    // These two lists warn when their key is absent, unlike the getters above, so they are read
    // after the check for no warnings.
    EXPECT_TRUE(PlayerPrefsData::UnlockedSeries().empty());
    EXPECT_EQ(Log::Count(LogLevel::Warning, "No data stored for key: UnlockedSeries"), 1);
    EXPECT_TRUE(PlayerPrefsData::UnlockedPoses().empty());
    EXPECT_EQ(Log::Count(LogLevel::Warning, "No data stored for key: unlockPose"), 1);
}

TEST_F(PlayerPrefsDataTest, FlagsAreStoredAsOneOrZero) {
    // Only 1 reads as true; another nonzero number such as 2 reads as false.
    PlayerPrefs::SetInt("TutorialBattleFinished", 2);
    EXPECT_FALSE(PlayerPrefsData::TutorialBattleFinished());
    PlayerPrefsData::SetTutorialBodyFinished(true);
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialBodyFinished_key"), 1);
    PlayerPrefsData::SetTutorialClickSelfCareFinished(true);
    // The key says SkinCare where the accessor says SelfCare. Stored progress depends on the key,
    // so the two must not be brought into line.
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialClickSkinCareFinished_key"), 1);
    PlayerPrefsData::SetTutorialBodyFinished(false);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialBodyFinished_key", -1), 0);
    PlayerPrefsData::UnlockTab(EquipmentType::Top);
    // Each tab has its own key, ending in the name of the equipment type.
    EXPECT_EQ(PlayerPrefs::GetInt("unlockTab_key_Top"), 1);
    EXPECT_TRUE(PlayerPrefsData::GetUnlockTab(EquipmentType::Top));
    EXPECT_FALSE(PlayerPrefsData::GetUnlockTab(EquipmentType::Skirt));
}

TEST_F(PlayerPrefsDataTest, ListsRoundTripThroughTheirText) {
    PlayerPrefsData::SetTryOnSeries({-1, 3, 12});
    EXPECT_EQ(PlayerPrefs::GetString("TryOnSeries"), "-1,3,12");
    EXPECT_EQ(PlayerPrefsData::TryOnSeries(), (std::vector<int>{-1, 3, 12}));

    PlayerPrefsData::SetUnlockedSeries({});
    // The fallback "absent" would come back if the setter had skipped the write for an empty list.
    // A stored empty list also reads back without the missing-key warning.
    EXPECT_EQ(PlayerPrefs::GetString("UnlockedSeries", "absent"), "");
    EXPECT_TRUE(PlayerPrefsData::UnlockedSeries().empty());

    PlayerPrefsData::SetUnlockedAttacks({"Attack/Kick_R", "Attack/Slap_R"});
    EXPECT_EQ(PlayerPrefs::GetString("unlockAttack"), "Attack/Kick_R,Attack/Slap_R");
    EXPECT_EQ(PlayerPrefsData::UnlockedAttacks(), (std::vector<std::string>{"Attack/Kick_R", "Attack/Slap_R"}));

    // An empty text list reads back empty, not as one empty name.
    PlayerPrefsData::SetUnlockedPoses({});
    EXPECT_TRUE(PlayerPrefsData::UnlockedPoses().empty());
    EXPECT_EQ(Log::Count(LogLevel::Warning, ""), 0);

    PlayerPrefsData::SetUnlockedCities({CityType::USA, CityType::Paris});
    EXPECT_EQ(PlayerPrefs::GetString("UnlockedCities"), "USA,Paris");
    PlayerPrefsData::SetUnlockedTheme({ThemeItemType::Street, ThemeItemType::Sexy});
    EXPECT_EQ(PlayerPrefs::GetString("ThemeUnlocked"), "Street,Sexy");
    EXPECT_EQ(PlayerPrefsData::UnlockedTheme(), (std::vector<ThemeItemType>{ThemeItemType::Street, ThemeItemType::Sexy}));
}

TEST_F(PlayerPrefsDataTest, EnumsAreStoredByName) {
    PlayerPrefsData::SetCurrentCity(CityType::USA);
    // Renaming an enum value would therefore make text already stored under the old name
    // unreadable.
    EXPECT_EQ(PlayerPrefs::GetString("CurrentCity"), "USA");
    PlayerPrefsData::SetCurrentRank(RankType::LastRank);
    EXPECT_EQ(PlayerPrefs::GetString("CurrentRank"), "LastRank");
    EXPECT_EQ(PlayerPrefsData::CurrentRank(), RankType::LastRank);
}

TEST_F(PlayerPrefsDataTest, SlotMapsKeepTheirOrderAndEmptyTexts) {
    PlayerPrefs::SetString("CurrentEquips", "Top:;Hair:Hair/H04");
    auto equips = PlayerPrefsData::CurrentEquips();
    // Stops the test here if a slot is missing, before the Find results below are dereferenced.
    ASSERT_EQ(equips.size(), 2u);
    EXPECT_EQ(*equips.Find(EquipmentType::Top), "");
    EXPECT_EQ(*equips.Find(EquipmentType::Hair), "Hair/H04");
    // Top comes first because it is first in the text; the map keeps the order of insertion.
    EXPECT_EQ(equips.begin()->first, EquipmentType::Top);
    PlayerPrefsData::SetCurrentEquips(equips);
    EXPECT_EQ(PlayerPrefs::GetString("CurrentEquips"), "Top:;Hair:Hair/H04");
    // The setter logs the text it writes.
    EXPECT_EQ(Log::Count(LogLevel::Info, "AAA: Top:;Hair:Hair/H04"), 1);

    // Setting a slot that is not in the map appends it, so Dress goes last; setting Top again
    // changes its text in place.
    equips.Set(EquipmentType::Dress, "");
    equips.Set(EquipmentType::Top, "Top/Top01");
    PlayerPrefsData::SetCurrentEquips(equips);
    EXPECT_EQ(PlayerPrefs::GetString("CurrentEquips"), "Top:Top/Top01;Hair:Hair/H04;Dress:");

    // Here a slot holds a list, so commas separate numbers inside a slot and semicolons separate
    // the slots.
    PlayerPrefsData::SetSkinUnlocked({{EquipmentType::Hair, {3}}, {EquipmentType::Top, {1, 5}}});
    EXPECT_EQ(PlayerPrefs::GetString("SkinUnlocked"), "Hair:3;Top:1,5");
    const auto unlocked = PlayerPrefsData::SkinUnlocked();
    EXPECT_EQ(*unlocked.Find(EquipmentType::Top), (std::vector<int>{1, 5}));
    EXPECT_EQ(unlocked.begin()->first, EquipmentType::Hair);
}

TEST_F(PlayerPrefsDataTest, LastLoginDayRoundTripsInAFixedForm) {
    using namespace std::chrono;
    // A local time carries no time zone, so the expected text is the same on any machine. The
    // single-digit parts show the zero padding.
    const PlayerPrefsData::DateTime day = local_days{year{2024} / March / 9} + hours{7} + minutes{5} + seconds{3};
    PlayerPrefsData::SetLastLoginDay(day);
    EXPECT_EQ(PlayerPrefs::GetString("LastLoginDay"), "2024-03-09 07:05:03");
    EXPECT_EQ(PlayerPrefsData::LastLoginDay(), day);
    // The smallest date must survive too, since the getter uses it for no login yet; its year is
    // padded to four digits.
    PlayerPrefsData::SetLastLoginDay(PlayerPrefsExtension::MinDateTime());
    EXPECT_EQ(PlayerPrefs::GetString("LastLoginDay"), "0001-01-01 00:00:00");
    EXPECT_EQ(PlayerPrefsData::LastLoginDay(), PlayerPrefsExtension::MinDateTime());
}

// One stored value that its getter cannot read. The text is also searched for in the warnings, so
// the message has to quote it.
struct BadValue {
    const char* key;
    const char* text;
};

// Joins the plain fixture with a parameter, so each bad value runs as a test of its own.
class UnreadableStoredValueTest : public PlayerPrefsDataTest, public ::testing::WithParamInterface<BadValue> {};

TEST_P(UnreadableStoredValueTest, ReadsAsDefaultWithAWarningAndIsNotRewritten) {
    const auto [key, text] = GetParam();
    PlayerPrefs::SetString(key, text);
    // One key is bad per run and the others are absent, so all these getters must give their
    // defaults whichever key is under test.
    EXPECT_EQ(PlayerPrefsData::CurrentCity(), CityType::Default);
    EXPECT_EQ(PlayerPrefsData::CurrentRank(), RankType::Beginner);
    EXPECT_EQ(PlayerPrefsData::LastLoginDay(), PlayerPrefsExtension::MinDateTime());
    EXPECT_TRUE(PlayerPrefsData::CurrentEquips().empty());
    EXPECT_TRUE(PlayerPrefsData::SkinUnlocked().empty());
    EXPECT_TRUE(PlayerPrefsData::PK_DayPlayed().empty());
    // At least one warning, not exactly one, because a reader may report the same text more than
    // once.
    EXPECT_GE(Log::Count(LogLevel::Warning, text), 1) << key;
    // Reading must not overwrite the text with the default.
    EXPECT_EQ(PlayerPrefs::GetString(key), text);
}

// The cases cover names the enums do not have, a date in another layout, a date in the right
// layout that does not exist (30 February), an unknown slot, entries without a colon, and a number
// that is not whole.
INSTANTIATE_TEST_SUITE_P(Keys, UnreadableStoredValueTest,
                         ::testing::Values(BadValue{"CurrentCity", "Atlantis"}, BadValue{"CurrentRank", "queen"},
                                           BadValue{"LastLoginDay", "3/9/2024 7:05:03 AM"},
                                           BadValue{"LastLoginDay", "2024-02-30 10:00:00"},
                                           BadValue{"CurrentEquips", "Wig:Hair/H04"},
                                           BadValue{"CurrentEquips", "Top"},
                                           BadValue{"SkinUnlocked", "Hair3"},
                                           BadValue{"PK_DayPlayed", "1.5"}));

TEST_F(PlayerPrefsDataTest, BadPiecesAreDroppedAndTheRestKept) {
    PlayerPrefs::SetString("UnlockedCities", "USA,Atlantis,Paris");
    EXPECT_EQ(PlayerPrefsData::UnlockedCities(), (std::vector<CityType>{CityType::USA, CityType::Paris}));
    EXPECT_EQ(Log::Count(LogLevel::Warning, "Invalid city name found in PlayerPrefs: Atlantis"), 1);
    // The dropped name stays in the store, as reading does not write the shortened list back.
    EXPECT_EQ(PlayerPrefs::GetString("UnlockedCities"), "USA,Atlantis,Paris");

    // The gap between the two commas is a piece of its own and is reported as an invalid name.
    PlayerPrefs::SetString("ThemeUnlocked", "Street,,Party");
    EXPECT_EQ(PlayerPrefsData::UnlockedTheme(), (std::vector<ThemeItemType>{ThemeItemType::Street, ThemeItemType::Party}));
    EXPECT_EQ(Log::Count(LogLevel::Warning, "Invalid theme name found in PlayerPrefs: "), 1);

    // Hair loses x but keeps 3, Wig is dropped whole as an unknown slot, and Top is untouched,
    // which leaves two slots.
    PlayerPrefs::SetString("SkinUnlocked", "Hair:3,x;Wig:1;Top:1,5");
    const auto unlocked = PlayerPrefsData::SkinUnlocked();
    ASSERT_EQ(unlocked.size(), 2u);
    EXPECT_EQ(*unlocked.Find(EquipmentType::Hair), std::vector<int>{3});

    // Zero is a proper number and stays; the empty piece is dropped instead of being read as
    // another 0.
    PlayerPrefs::SetString("UnlockedSeries", "0,7,,2");
    EXPECT_EQ(PlayerPrefsData::UnlockedSeries(), (std::vector<int>{0, 7, 2}));
}

TEST_F(PlayerPrefsDataTest, AValueStoredWithAnotherTypeReadsAsDefault) {
    // The text "5" is not converted to a number, so the day falls back to 1. The int under
    // CurrentCity likewise is not taken as an enum value.
    PlayerPrefs::SetString("PK_DayNo", "5");
    EXPECT_EQ(PlayerPrefsData::PK_DayNo(), 1);
    PlayerPrefs::SetInt("CurrentCity", 3);
    EXPECT_EQ(PlayerPrefsData::CurrentCity(), CityType::Default);
}
