/*
 * Checks which option the opponent takes from a topic's list, depending on the PK day, the order
 * of the list and the random generator. Each case builds a small option list, seeds the generator
 * where chance plays a part, and calls OpponentPick::Choose, which returns an empty result when
 * there is nothing to pick.
 */
#include <gtest/gtest.h>

#include <set>

#include "battle/flow/OpponentPick.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "foundation/core/Helpers.h"

using engine::Log;
using engine::LogLevel;
using A = Appropriateness;

namespace {

// The verdict's name goes into the suit path, for example "Top/Formal", so options with different
// verdicts also differ as whole objects.
PickerInfo Option(A appropriateness) {
    return PickerInfo(appropriateness, {SuitSet("Top/" + EnumName(appropriateness), EquipmentType::Top)}, "",
                      TopicType::Top);
}

std::vector<PickerInfo> ThreeOptions() {
    return {Option(A::Formal), Option(A::Casual), Option(A::Inappropriate)};
}

struct DayCase {
    int day;
    std::set<A> picks;
};

// In the days tried, up to 3 gives just Inappropriate, 4 and 5 give anything, 6 to 10 leave out
// Formal, and from 11 on anything is possible again. Sixty seeds collect the outcomes, and the set
// must match exactly, so both a forbidden pick and one that never turns up will fail.
TEST(OpponentPickTest, ThePickFollowsThePkDay) {
    Log::SetEchoToStderr(false);
    const DayCase cases[] = {
        {-1, {A::Inappropriate}},
        {1, {A::Inappropriate}},
        {3, {A::Inappropriate}},
        {4, {A::Formal, A::Casual, A::Inappropriate}},
        {5, {A::Formal, A::Casual, A::Inappropriate}},
        {6, {A::Casual, A::Inappropriate}},
        {8, {A::Casual, A::Inappropriate}},
        {10, {A::Casual, A::Inappropriate}},
        {11, {A::Formal, A::Casual, A::Inappropriate}},
        {40, {A::Formal, A::Casual, A::Inappropriate}},
    };
    for (const DayCase& c : cases) {
        std::set<A> seen;
        for (int seed = 0; seed < 60; ++seed) {
            engine::Random::Seed(static_cast<std::uint64_t>(seed));
            // The picker has shuffled the list, as it does once the tutorial is over.
            auto options = ThreeOptions();
            Helpers::Shuffle(options);
            const auto pick = OpponentPick::Choose(c.day, options);
            ASSERT_TRUE(pick) << c.day;
            seen.insert(pick->appropriateness);
        }
        EXPECT_EQ(seen, c.picks) << "day " << c.day;
    }
}

// Day 7 takes the first option that is not Formal, so the result changes with the order alone. Day
// 2 looks for the Inappropriate one wherever it stands, here at index 2.
TEST(OpponentPickTest, TheRuleReadsTheListInTheOrderThePickerLeftIt) {
    const std::vector<PickerInfo> casualFirst{Option(A::Formal), Option(A::Casual), Option(A::Inappropriate)};
    EXPECT_EQ(OpponentPick::Choose(7, casualFirst)->appropriateness, A::Casual);
    const std::vector<PickerInfo> inappropriateFirst{Option(A::Inappropriate), Option(A::Formal), Option(A::Casual)};
    EXPECT_EQ(OpponentPick::Choose(7, inappropriateFirst)->appropriateness, A::Inappropriate);
    EXPECT_EQ(*OpponentPick::Choose(2, casualFirst), casualFirst[2]);
}

TEST(OpponentPickTest, AShortOrEmptyListNeverIndexesPastItsEnd) {
    Log::SetEchoToStderr(false);
    Log::ClearCaptured();
    EXPECT_FALSE(OpponentPick::Choose(5, {}));
    EXPECT_EQ(Log::Count(LogLevel::Error, "No option for the opponent to pick"), 1);

    // One day from each range of the rule meets a list that may lack the wanted verdict. The sole
    // option is then returned, and on day 1 a warning records that the day's verdict was not
    // available.
    const std::vector<PickerInfo> formalOnly{Option(A::Formal)};
    for (int day : {1, 5, 8, 12}) {
        for (int seed = 0; seed < 10; ++seed) {
            engine::Random::Seed(static_cast<std::uint64_t>(seed));
            EXPECT_EQ(OpponentPick::Choose(day, formalOnly)->appropriateness, A::Formal);
        }
    }
    EXPECT_GE(Log::Count(LogLevel::Warning, "The topic has no option for day 1"), 1);
}

}  // namespace
