/*
 * Pins how event parameters are held and turned into text, covering number formatting as well as
 * the order and type of entries.
 */
#include <gtest/gtest.h>

#include "toolkit/analytics/EventParams.h"

namespace NqToolKit {
namespace {

TEST(EventParamsTest, ValueTextsAreLocaleFreeAndRoundTrip) {
    // Whole doubles lose their fraction (1.0 gives "1"), while 0.1 + 0.2 needs 17 digits to read
    // back as the same double.
    const std::pair<ParamValue, const char*> cases[] = {
        {std::string("abc"), "abc"}, {std::int64_t{-42}, "-42"}, {0.5, "0.5"},       {1.0, "1"},
        {500000.0, "500000"},        {-2.25, "-2.25"},           {0.0125, "0.0125"}, {1e-7, "1e-07"},
        {0.1 + 0.2, "0.30000000000000004"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(ParamText(value), text);
}

TEST(EventParamsTest, ObjectEntriesKeepOrderTypeAndAbsence) {
    // The plain int 2 is stored as a 64-bit integer, and the nullopt entry keeps its place without
    // a value, so five entries remain.
    const auto params = ObjectParams().Add("d", 1.5).Add("i", 2).Add("l", std::int64_t{3}).Add("s", "x").Add("n", std::nullopt);
    const auto& entries = params.Entries();
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_TRUE(std::holds_alternative<double>(*entries[0].value));
    EXPECT_TRUE(std::holds_alternative<std::int64_t>(*entries[1].value));
    EXPECT_TRUE(std::holds_alternative<std::int64_t>(*entries[2].value));
    EXPECT_TRUE(std::holds_alternative<std::string>(*entries[3].value));
    EXPECT_FALSE(entries[4].value);
}

}  // namespace
}  // namespace NqToolKit
