/*
 * Tests a map that is filled from two parallel lists, keys and values, when UpdateDictionary is
 * called, and a helper that applies a function to each element in order. Editing the lists alone
 * does not change the map.
 */
#include "foundation/core/CustomDictionary.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "foundation/core/Extensions.h"

namespace {

class CustomDictionaryTest : public ::testing::Test {
protected:
    CustomDictionary<int, std::string> outfit;
};

TEST_F(CustomDictionaryTest, RebuildsFromTheLists) {
    outfit[9] = "stale";
    outfit.keys = {1, 5, 7};
    outfit.values = {"Top/Top01", "Hair/Hair02", "Shoes/Shoes03"};
    outfit.UpdateDictionary();
    EXPECT_EQ(outfit.size(), 3u);
    EXPECT_EQ(outfit.at(5), "Hair/Hair02");
    EXPECT_EQ(outfit.count(9), 0u);
}

// The old entry 9 is gone too, so a failed rebuild leaves nothing behind rather than the previous
// contents.
TEST_F(CustomDictionaryTest, MismatchedListsLogAndLeaveMapEmpty) {
    outfit[9] = "stale";
    outfit.keys = {1, 5, 7};
    outfit.values = {"Top/Top01", "Hair/Hair02"};
    outfit.UpdateDictionary();
    EXPECT_TRUE(outfit.empty());
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "Key count and value count do not match!"), 1);
}

// Pairs are added in list order and the throw comes at the third. The first two stay, so a caller
// that catches the exception holds a partly filled map.
TEST_F(CustomDictionaryTest, RepeatedKeyFailsOnItsSecondAdd) {
    outfit.keys = {1, 5, 1};
    outfit.values = {"a", "b", "c"};
    EXPECT_THROW(outfit.UpdateDictionary(), std::invalid_argument);
    EXPECT_EQ(outfit.at(1), "a");
    EXPECT_EQ(outfit.size(), 2u);
}

TEST(ExtensionsTest, ForEachWalksInOrderAndStopsAtAnException) {
    const std::vector<int> numbers{1, 2, 3, 4};
    std::vector<int> seen;
    Extensions::ForEach(numbers, [&](int n) { seen.push_back(n); });
    EXPECT_EQ(seen, numbers);

    seen.clear();
    EXPECT_THROW(Extensions::ForEach(numbers,
                                     [&](int n) {
                                         if (n == 3) throw std::runtime_error("stop");
                                         seen.push_back(n);
                                     }),
                 std::runtime_error);
    // The exception passes through to the caller, so 4 is never visited.
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

}  // namespace
