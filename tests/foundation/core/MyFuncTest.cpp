#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "foundation/core/MyFunc.h"
#include "foundation/core/NumberText.h"

TEST(MyFuncTest, FormatMoneyTruncatesToOneDecimal) {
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
    EXPECT_TRUE(MyFunc::Split(std::vector<int>{}, 2).empty());
}

TEST(MyFuncTest, RandomValueOfAnEmptyListLogsAndGivesADefault) {
    engine::Log::ClearCaptured();
    EXPECT_EQ(MyFunc::RandomValue(std::vector<std::string>{}), "");
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "RandomValue"), 1);
    EXPECT_EQ(MyFunc::RandomValue(std::vector<int>{4}), 4);
}

TEST(NumberTextTest, GeneralIsTheShortestRoundTripText) {
    EXPECT_EQ(NumberText::General(0.1f), "0.1");
    EXPECT_EQ(NumberText::General(5.1f), "5.1");
    EXPECT_EQ(NumberText::General(1.0f), "1");
    EXPECT_EQ(NumberText::General(0.1), "0.1");
    EXPECT_EQ(NumberText::General(0.1f + 0.2f), "0.3");
    EXPECT_EQ(NumberText::General(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(NumberText::General(1e15), "1E+15");
    EXPECT_EQ(NumberText::General(123456789012345.0), "123456789012345");
    EXPECT_EQ(NumberText::General(1e7f), "1E+07");
    EXPECT_EQ(NumberText::General(16777216.0f), "16777216");
    EXPECT_EQ(NumberText::General(0.0001), "0.0001");
    EXPECT_EQ(NumberText::General(0.00001), "1E-05");
    EXPECT_EQ(NumberText::General(-2.5), "-2.5");
    EXPECT_EQ(NumberText::Grouped(1234567.25, 1), "1,234,567.2");
    EXPECT_EQ(NumberText::Grouped(-1234.5, 1), "-1,234.5");
}
