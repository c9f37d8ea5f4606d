/*
 * Checks the general helpers: reading numbers and equipment types from strings, mapping topics to
 * equipment, shortening numbers and times to text, stepping through enums, drawing random numbers,
 * shuffling, and telling phones from tablets by screen shape. Most tests feed in literal values
 * and compare results, using a table where there are many cases. Where a helper reports a problem
 * through the log, the test also counts the captured lines that match a piece of text.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "foundation/content/CityType.h"
#include "foundation/content/RankType.h"
#include "engine/core/Component.h"
#include "engine/device/Screen.h"
#include "foundation/core/CEnumUtils.h"
#include "foundation/core/DebugExtensions.h"
#include "foundation/core/DeviceChecker.h"
#include "foundation/core/Helpers.h"

using engine::Log;
using engine::LogLevel;

class HelpersTest : public ::testing::Test {
protected:
};

TEST_F(HelpersTest, GetIntFromStringTakesTheFirstRunOfDigits) {
    // Only the first unbroken run counts, so the result is 12 and not 123 or 3. The next input is
    // the largest 32-bit int, which must still parse without an error.
    EXPECT_EQ(Helpers::GetIntFromString("Top12a3"), 12);
    EXPECT_EQ(Helpers::GetIntFromString("x2147483647"), 2147483647);
    EXPECT_EQ(Log::Count(LogLevel::Error, "Error parsing"), 0);
}

TEST_F(HelpersTest, GetIntFromStringFallsBackToZero) {
    // The word default, in both spellings, gives 0 silently, unlike other text without digits,
    // which gives 0 and logs an error.
    EXPECT_EQ(Helpers::GetIntFromString("default"), 0);
    EXPECT_EQ(Helpers::GetIntFromString("Default"), 0);
    EXPECT_EQ(Log::Count(LogLevel::Error, "Error parsing"), 0);

    EXPECT_EQ(Helpers::GetIntFromString("no digits"), 0);
    EXPECT_EQ(Log::Count(LogLevel::Error, "Error parsing string to int: no digits"), 1);
    // The number is above 2147483647. Overflow is handled like missing digits: the result is 0 and
    // the log quotes the whole input.
    EXPECT_EQ(Helpers::GetIntFromString("a99999999999"), 0);
    EXPECT_EQ(Log::Count(LogLevel::Error, "Error parsing string to int: a99999999999"), 1);
}

TEST_F(HelpersTest, EquipmentTypeFromSkinNamePrefix) {
    // The start of the name decides, and letter case matters: "Top" and "top" match, "TOP" and
    // "tOp" do not. Hat and Hair share their first two letters, so fewer than three characters
    // cannot tell the types apart, and "To" gives None.
    const std::pair<const char*, EquipmentType> cases[] = {
        {"Top/Top01", EquipmentType::Top},         {"top01", EquipmentType::Top},
        {"TOP01", EquipmentType::None},            {"Pant/Pant01", EquipmentType::Pant},
        {"bag", EquipmentType::Bag},               {"Hat", EquipmentType::Hat},
        {"Hair/Hair04", EquipmentType::Hair},      {"glasses", EquipmentType::Glass},
        {"Shoes/Shoes01", EquipmentType::Shoes},   {"socks", EquipmentType::Socks},
        {"Dress/Dress01", EquipmentType::Dress},   {"necklace", EquipmentType::Necklace},
        {"Skirt/Skirt01", EquipmentType::Skirt},   {"Underware/BotUnder01", EquipmentType::UnderWare},
        {"To", EquipmentType::None},               {"", EquipmentType::None},
        {"tOp", EquipmentType::None},
    };
    for (const auto& [name, type] : cases) EXPECT_EQ(Helpers::GetEquipmentType(name), type) << name;
    EXPECT_EQ(Helpers::GetFirstThreeChars("ab"), "ab");
    EXPECT_EQ(Helpers::GetFirstThreeChars("abcd"), "abc");
}

TEST_F(HelpersTest, TopicsAndItemTypesMapBothWays) {
    using E = EquipmentType;
    EXPECT_EQ(Helpers::ConvertTopicTypeToEquipmentType(TopicType::Top), (std::vector<E>{E::Top, E::Dress}));
    EXPECT_EQ(Helpers::ConvertTopicTypeToEquipmentType(TopicType::Bottom), (std::vector<E>{E::Pant, E::Skirt}));
    EXPECT_EQ(Helpers::ConvertTopicTypeToEquipmentType(TopicType::Shoe), (std::vector<E>{E::Shoes, E::Socks}));
    EXPECT_EQ(Helpers::ConvertTopicTypeToEquipmentType(TopicType::Accessory),
              (std::vector<E>{E::Glass, E::Bag, E::Necklace}));
    // None maps to a list that holds E::None, while UnderWare maps to an empty list. A caller that
    // loops over the result therefore gets one pass for the first and no pass for the second.
    EXPECT_EQ(Helpers::ConvertTopicTypeToEquipmentType(TopicType::None), (std::vector<E>{E::None}));
    EXPECT_TRUE(Helpers::ConvertTopicTypeToEquipmentType(TopicType::UnderWare).empty());
    EXPECT_EQ(Log::Count(LogLevel::Error, "topicType"), 1);

    // Each type a topic expands to must lead back to that topic. UnderWare is left out because its
    // list is empty and the loop would check nothing; the reverse direction does know it and is
    // checked separately.
    for (const auto topic : {TopicType::Top, TopicType::Bottom, TopicType::Hair, TopicType::Hat, TopicType::Shoe,
                             TopicType::Accessory}) {
        for (const auto type : Helpers::ConvertTopicTypeToEquipmentType(topic)) {
            EXPECT_EQ(Helpers::ConvertEquipmentTypeToTopicType(type), topic);
        }
    }
    EXPECT_EQ(Helpers::ConvertEquipmentTypeToTopicType(E::UnderWare), TopicType::UnderWare);
    EXPECT_EQ(Helpers::ConvertEquipmentTypeToTopicType(static_cast<E>(13)), TopicType::None);
}

TEST_F(HelpersTest, ToSIShortensWithSuffixes) {
    // Each factor of 1000 moves to the next suffix. Decimals are kept while the scaled number is
    // below 100, so 12345 gives 12.345k, but 123456 is cut to 123k. The sign does not affect the
    // choice of suffix, as -1500 shows.
    const std::pair<double, const char*> cases[] = {
        {999, "999"},       {1500, "1.5k"},     {12345, "12.345k"}, {123456, "123k"},
        {2500000, "2.5M"},  {0.5, "500"},       {0, "0"},           {1000, "1k"},
        {80, "80"},         {-1500, "-1.5k"},   {25300, "25.3k"},
        // The scale factor 1000 to the power -n leaves a rounding error past the 15th digit.
        {3.2e12, "3.2T"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Helpers::ToSI(value), text) << value;
    EXPECT_FLOAT_EQ(Helpers::ToShort(12345), 12.345f);
}

TEST_F(HelpersTest, ToSIBeyondTheLastSuffixLogsAndKeepsTheNumber) {
    // This is past the last suffix, so the plain general format is returned, and one error goes to
    // the log.
    EXPECT_EQ(Helpers::ToSI(1e27), "1E+27");
    EXPECT_EQ(Log::Count(LogLevel::Error, "ToSI"), 1);
}

TEST_F(HelpersTest, FormatTimeUsesHoursFromOneHour) {
    EXPECT_EQ(Helpers::FormatTime(59), "00:59");
    EXPECT_EQ(Helpers::FormatTime(3599), "59:59");
    EXPECT_EQ(Helpers::FormatTime(3600), "01:00:00");
    // 3725 is 1 * 3600 + 2 * 60 + 5. The switch to hours goes by size and not by sign, so -3600
    // also shows three fields, with a single minus in front.
    EXPECT_EQ(Helpers::FormatTime(3725), "01:02:05");
    EXPECT_EQ(Helpers::FormatTime(-3600), "-01:00:00");
}

TEST_F(HelpersTest, EnumSteppingWrapsAtBothEnds) {
    EXPECT_EQ(Helpers::GetNextEnumValue(CityType::Chine), CityType::Default);
    EXPECT_EQ(Helpers::GetNextEnumValue(CityType::USA), CityType::Paris);
    // LastRank is an ordinary stop in the cycle and not an end marker to be skipped: Queen steps
    // to it, and only then does the cycle wrap to Beginner.
    EXPECT_EQ(Helpers::GetNextEnumValue(RankType::Queen), RankType::LastRank);
    EXPECT_EQ(Helpers::GetNextEnumValue(RankType::LastRank), RankType::Beginner);
    EXPECT_EQ(Helpers::GetPrevEnumValue(RankType::Beginner), RankType::LastRank);
    EXPECT_EQ(Helpers::GetPrevEnumValue(CityType::Default), CityType::Chine);
    // The raw value 0 steps to the first value. Default itself is therefore not 0, or the step
    // would have moved past it.
    EXPECT_EQ(Helpers::GetNextEnumValue(static_cast<CityType>(0)), CityType::Default);
}

TEST_F(HelpersTest, RandomRangesIncludeBothEnds) {
    engine::Random::Seed(7);
    std::set<int> seen;
    // The arguments are a centre and a spread: 10 and 2 allow 8 to 12, both ends included. The
    // fixed seed makes the run repeatable, and 500 draws over five values leave hardly a chance of
    // missing one.
    for (int i = 0; i < 500; ++i) seen.insert(Helpers::GetRandomInRange(10, 2));
    EXPECT_EQ(seen, (std::set<int>{8, 9, 10, 11, 12}));
}

TEST_F(HelpersTest, ShuffleKeepsEveryItemAndHandlesEmptyLists) {
    engine::Random::Seed(3);
    std::vector<int> items{1, 2, 3, 4, 5, 6};
    Helpers::Shuffle(items);
    // A multiset ignores order but counts duplicates, so a lost or doubled item fails while every
    // permutation passes, even the unchanged one.
    EXPECT_EQ(std::multiset<int>(items.begin(), items.end()), (std::multiset<int>{1, 2, 3, 4, 5, 6}));
    std::vector<int> empty;
    Helpers::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
}

TEST_F(HelpersTest, PhoneAndTabletSplitAtNineBySixteen) {
    // The test is height over width. 1920 / 1080 is exactly 16 / 9, and that limit still belongs
    // to phones; 2400 / 1080 = 2.22 is a phone too, while 2048 / 1536 = 1.33 is a tablet.
    EXPECT_TRUE(DeviceChecker::IsPhone(1080, 1920));
    EXPECT_FALSE(DeviceChecker::IsTablet(1080, 1920));
    EXPECT_TRUE(DeviceChecker::IsTablet(1536, 2048));
    EXPECT_TRUE(DeviceChecker::IsPhone(1080, 2400));
}

TEST_F(HelpersTest, EnumUtilsParseByName) {
    EXPECT_EQ(CEnumUtils<CityType>::Parse("paris"), CityType::Paris);
    EXPECT_EQ(CEnumUtils<CityType>::GetLength(), 9);
    EXPECT_EQ(CEnumUtils<CityType>::GetValues().front(), CityType::Default);
    CityType city{};
    // TryParse is case-sensitive where Parse is not: the same "paris" fails here, and the fallback
    // USA is written to city. A caller must look at the return value, since city is set either
    // way.
    EXPECT_FALSE(CEnumUtils<CityType>::TryParse("paris", city, CityType::USA));
    EXPECT_EQ(city, CityType::USA);
    EXPECT_TRUE(CEnumUtils<CityType>::TryParse("Japan", city));
    EXPECT_EQ(city, CityType::Japan);
    EXPECT_EQ(CEnumUtils<CityType>::Parse("", CityType::Milan), CityType::Milan);
    // An unknown name gives Default and an error in the log, whereas the empty string above just
    // takes the fallback passed in.
    EXPECT_EQ(CEnumUtils<CityType>::Parse("Atlantis"), CityType::Default);
    EXPECT_EQ(Log::Count(LogLevel::Error, "Atlantis"), 1);
}

TEST_F(HelpersTest, ScreenShapeFollowsTheEngineScreen) {
    engine::Screen::SetSize(1080, 1920);
    EXPECT_TRUE(DeviceChecker::IsPhone());
    engine::Screen::SetSize(1200, 1600);
    EXPECT_TRUE(DeviceChecker::IsTablet());
    // The screen size is shared by the whole process, so it is put back for the tests that run
    // afterwards.
    engine::Screen::Reset();
}

namespace {
// The class sits in an unnamed namespace, yet the log tag has to be plain [ScoreBoard], with no
// qualifier. The test builds it directly, without a game object, so the tag can depend only on the
// component's type.
class ScoreBoard : public engine::Component {};
}  // namespace

TEST_F(HelpersTest, ComponentLogLinesCarryTheClassName) {
    ScoreBoard board;
    DebugExtensions::LogWarning(board, "Special MODE: True");
    EXPECT_EQ(Log::Count(LogLevel::Warning, "[ScoreBoard] Special MODE: True"), 1);
}
