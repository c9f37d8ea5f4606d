/*
 * Checks that the same seed replays the same numbers and that results stay within their range,
 * with the upper end left out for ints and allowed for floats.
 */
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {

TEST(RandomTest, SeedFixesTheSequenceAndRangesKeepTheirBounds) {
    Random::Seed(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 1000));
    Random::Seed(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 1000), first[static_cast<std::size_t>(i)]);

    bool sawTop = false;
    for (int i = 0; i < 2000; ++i) {
        const int n = Random::Range(0, 3);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 3);
        sawTop = sawTop || n == 2;
        const float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    // Missing 2 in 2000 draws from three values is practically impossible, and the fixed seed
    // keeps the run repeatable.
    EXPECT_TRUE(sawTop);
    EXPECT_EQ(Random::Range(5, 5), 5);    // empty range gives its lower end
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

}  // namespace engine
