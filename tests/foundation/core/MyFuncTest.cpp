/*
 * Checks the code that turns numbers into display text: money, short forms with suffixes, general
 * and grouped formats, and percentages, along with splitting a list into chunks and picking a
 * random item. The tests fix exact strings, so a change in rounding, digit count or separators
 * shows up at once. The last test repeats some of these cases under a locale with a decimal comma,
 * where the text must stay the same.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <utility>

#include "engine/log/Log.h"
#include "foundation/app/LoadingController.h"
#include "foundation/core/Helpers.h"
#include "foundation/core/MyFunc.h"
#include "foundation/core/NumberText.h"
#include "tests/foundation/core/CommaLocale.h"

TEST(MyFuncTest, FormatMoneyTruncatesToOneDecimal) {
    // Extra digits are cut and not rounded: 1550 / 1000 = 1.55 gives 1.5K, and 999999 stays 999.9K
    // instead of reaching 1,000.0K. Values below 1000 in size get neither suffix nor decimal. Past
    // a thousand billions the B stays and the number is grouped.
    const std::pair<long long, const char*> cases[] = {
        {999, "999"},          {1000, "1.0K"},         {1550, "1.5K"},        {-1550, "-1.5K"},
        {999999, "999.9K"},    {2345678, "2.3M"},      {1000000000, "1.0B"},  {0, "0"},
        {-999, "-999"},        {1234567890123, "1,234.5B"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(MyFunc::FormatMoney(value), text) << value;
}

TEST(MyFuncTest, SplitMakesChunksWithAShortLastOne) {
    const auto chunks = MyFunc::Split(std::vector<int>{1, 2, 3, 4, 5}, 2);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[2], std::vector<int>{5});
    // An empty list gives no chunks at all, not one empty chunk.
    EXPECT_TRUE(MyFunc::Split(std::vector<int>{}, 2).empty());
}

TEST(MyFuncTest, RandomValueOfAnEmptyListLogsAndGivesADefault) {
    // Exactly one matching line is expected below, so anything captured earlier is dropped first.
    engine::Log::ClearCaptured();
    EXPECT_EQ(MyFunc::RandomValue(std::vector<std::string>{}), "");
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "RandomValue"), 1);
    EXPECT_EQ(MyFunc::RandomValue(std::vector<int>{4}), 4);
}

TEST(NumberTextTest, GeneralWritesAtMostFifteenSignificantDigits) {
    EXPECT_EQ(NumberText::General(0.1f), "0.1");
    EXPECT_EQ(NumberText::General(5.1f), "5.1");
    EXPECT_EQ(NumberText::General(1.0f), "1");
    EXPECT_EQ(NumberText::General(0.1), "0.1");
    EXPECT_EQ(NumberText::General(0.1f + 0.2f), "0.3");
    // The double sum is really 0.30000000000000004; limiting the text to fifteen digits hides the
    // tail.
    EXPECT_EQ(NumberText::General(0.1 + 0.2), "0.3");
    EXPECT_EQ(NumberText::General(1001.0 / 1000.0), "1.001");
    EXPECT_EQ(NumberText::General(1234567890123456789.0), "1.23456789012346E+18");
    EXPECT_EQ(NumberText::General(0.1234567890123456), "0.123456789012346");
    // Written out, 1e15 needs sixteen digits, one over the limit, so it takes the exponent form.
    // 123456789012345 has fifteen and stays plain.
    EXPECT_EQ(NumberText::General(1e15), "1E+15");
    EXPECT_EQ(NumberText::General(123456789012345.0), "123456789012345");
    // Floats switch earlier: eight digits are already too many for 1e7f. 16777216 also has eight
    // but is written in full, because rounding it to seven digits would change its value.
    EXPECT_EQ(NumberText::General(1e7f), "1E+07");
    EXPECT_EQ(NumberText::General(16777216.0f), "16777216");
    EXPECT_EQ(NumberText::General(0.0001), "0.0001");
    EXPECT_EQ(NumberText::General(0.00001), "1E-05");
    EXPECT_EQ(NumberText::General(-2.5), "-2.5");
    EXPECT_EQ(NumberText::Grouped(-1234.5, 1), "-1,234.5");
}

// The number format rounds a tie away from zero, where printf would take the even neighbour.
TEST(NumberTextTest, GroupedRoundsHalfAwayFromZero) {
    // Fractions such as .5 and .25 are exact in binary, so these are real ties: 2.5 must give 3,
    // where rounding to even gives 2. 999.5 also shows the carry creating a new digit group.
    const std::tuple<double, int, const char*> cases[] = {
        {0.5, 0, "1"},  {2.5, 0, "3"},   {-2.5, 0, "-3"},     {12.5, 0, "13"},
        {0.25, 1, "0.3"}, {1234567.25, 1, "1,234,567.3"}, {12.4, 0, "12"}, {999.5, 0, "1,000"},
    };
    for (const auto& [value, decimals, text] : cases) EXPECT_EQ(NumberText::Grouped(value, decimals), text) << value;
    for (const auto& [fill, text] : {std::pair{0.125f, "13%"}, {0.375f, "38%"}, {0.625f, "63%"}}) {
        EXPECT_EQ(LoadingController::PercentText(fill), text) << fill;
    }
}

// Every whole number from 1000 to 999999 shortens to at most "99.999k" or "999k": no binary tails.
TEST(NumberTextTest, ToSIShowsNoRoundingTails) {
    EXPECT_EQ(Helpers::ToSI(1001), "1.001k");
    for (int value = 1000; value < 1000000; ++value) {
        const std::string text = Helpers::ToSI(value);
        // Seven characters is the longest valid text, as in 99.999k; a rounding tail would make it
        // longer. The loop stops at the first hit so that one mistake does not report thousands of
        // failures.
        if (text.size() > 7) {
            ADD_FAILURE() << value << " -> " << text;
            break;
        }
    }
}

TEST(NumberTextTest, NumberTextsAreTheSameUnderAnyLocale) {
    const CommaLocale comma;
    if (!comma.Active()) GTEST_SKIP() << "no comma-decimal locale can be made here";
    EXPECT_EQ(MyFunc::FormatMoney(1550), "1.5K");
    EXPECT_EQ(MyFunc::FormatMoney(999999), "999.9K");
    EXPECT_EQ(MyFunc::FormatMoney(1234567890123), "1,234.5B");
    EXPECT_EQ(NumberText::Grouped(1234.5, 1), "1,234.5");
    EXPECT_EQ(NumberText::General(0.5f), "0.5");
    EXPECT_EQ(Helpers::ToSI(1500), "1.5k");
    EXPECT_EQ(LoadingController::PercentText(0.5f), "50%");
}
