/*
 * Runs a table of int values and 64-bit deltas through Saturating::Add and compares each sum.
 */
#include "engine/math/Saturating.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace engine {
namespace {

TEST(SaturatingTest, ACountStopsAtTheIntLimitsAndOtherwiseAdds) {
    struct Case {
        int value;
        std::int64_t delta;
        int sum;
    };
    // The last row lands on the limit without clamping: -1 + 2147483648 = 2147483647. The INT_MIN
    // plus INT64_MAX row overshoots by far and is cut to INT_MAX.
    const Case cases[] = {
        {5, 3, 8},
        {5, -8, -3},
        {INT_MAX, 1, INT_MAX},
        {INT_MAX - 1, 1, INT_MAX},
        {INT_MAX, -1, INT_MAX - 1},
        {INT_MIN, -1, INT_MIN},
        {INT_MIN, 16, INT_MIN + 16},
        {0, INT64_MAX, INT_MAX},
        {0, INT64_MIN, INT_MIN},
        {INT_MIN, INT64_MAX, INT_MAX},
        {INT_MAX, INT64_MIN, INT_MIN},
        {-1, std::int64_t{INT_MAX} + 1, INT_MAX},
    };
    for (const Case& c : cases) EXPECT_EQ(Saturating::Add(c.value, c.delta), c.sum) << c.value << " + " << c.delta;
}

}  // namespace
}  // namespace engine
