#include <string>

#include <gtest/gtest.h>

#include "ads/samples/CPrettyJSON.h"
#include "engine/log/Log.h"

namespace NqToolKit {
namespace {

TEST(CPrettyJSONTest, CompactJsonIsLaidOutWithFourBlanksALevel) {
    EXPECT_EQ(CPrettyJSON::FormatJson(R"({"a":[1,2]})"),
              "{\n"
              "    \"a\": [\n"
              "        1,\n"
              "        2\n"
              "    ]\n"
              "}");
    EXPECT_EQ(CPrettyJSON::FormatJson(""), "");
}

TEST(CPrettyJSONTest, StringsAreCopiedAsTheyAre) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {R"({"k":"a,b:{c}[d]"})", "{\n    \"k\": \"a,b:{c}[d]\"\n}"},
        // An escaped quote does not end the string; an escaped backslash before a quote does.
        {R"(["x\",y"])", "[\n    \"x\\\",y\"\n]"},
        {R"(["x\\",1])", "[\n    \"x\\\\\",\n    1\n]"},
    };
    for (const Case& c : cases) EXPECT_EQ(CPrettyJSON::FormatJson(c.in), c.out) << c.in;
}

TEST(CPrettyJSONTest, MalformedAndHostileInputIsSurvived) {
    // Closers without openers stay at the left edge instead of indenting below zero.
    EXPECT_EQ(CPrettyJSON::FormatJson("]]1"), "\n]\n]1");
    // What follows stray closers is indented from the left edge, not from below it.
    EXPECT_EQ(CPrettyJSON::FormatJson("]][1]"), "\n]\n][\n    1\n]");
    EXPECT_EQ(CPrettyJSON::FormatJson(R"(}{"a":1})"), "\n}{\n    \"a\": 1\n}");
    // An unterminated string runs to the end of the text.
    EXPECT_EQ(CPrettyJSON::FormatJson(R"(["a,b)"), "[\n    \"a,b");
    EXPECT_EQ(CPrettyJSON::FormatJson("\"\\"), "\"\\");

    // Deep nesting indents no deeper than the cap.
    const std::string deep(20000, '[');
    const std::string formatted = CPrettyJSON::FormatJson(deep);
    const std::string capped(CPrettyJSON::MAX_INDENT_LEVELS * 4, ' ');
    EXPECT_NE(formatted.find("\n" + capped + "["), std::string::npos);
    EXPECT_EQ(formatted.find(capped + " "), std::string::npos);
    EXPECT_LT(formatted.size(), deep.size() * (CPrettyJSON::MAX_INDENT_LEVELS * 4 + 3));

}

// What is bounded is the laid-out text: a long shallow document is laid out, while nesting that
// would multiply a short text past the bound comes back as it is.
TEST(CPrettyJSONTest, TheLaidOutLengthIsBoundedNotTheInputLength) {
    engine::Log::SetEchoToStderr(false);
    engine::Log::ClearCaptured();
    std::string shallow = "[1";
    while (shallow.size() < 6 * 1024 * 1024) shallow += ",1";
    shallow += "]";
    const std::string formatted = CPrettyJSON::FormatJson(shallow);
    EXPECT_EQ(formatted.substr(0, 16), "[\n    1,\n    1,\n");
    // Every comma gains a line break and one indent; the brackets gain a line break each.
    EXPECT_EQ(formatted.size(), shallow.size() + (shallow.size() - 3) / 2 * 5 + 5 + 1);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "left as it is"), 0);

    const std::string hostile(CPrettyJSON::MAX_OUTPUT_LENGTH / 200, '{');
    EXPECT_EQ(CPrettyJSON::FormatJson(hostile), hostile);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "left as it is"), 1);
}

}  // namespace
}  // namespace NqToolKit
