/*
 * Exercises the process-wide log: which lines it captures, how it counts them and what it echoes
 * to stderr. The settings and the captured lines outlive a single test, so tests clear the capture
 * before they count on its contents and put a changed limit back. The echo tests go through one
 * helper that turns the echo on for a single write and returns what was printed.
 */
#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace engine {

TEST(LogTest, KeepsRichTextVerbatimAndCountsByLevel) {
    Log::SetEchoToStderr(false);
    Log::ClearCaptured();
    Log::Info("<color=white>hello</color>");
    Log::Warning("[RkCommon] careful");
    Log::Error("[RkCommon] broken");
    const auto lines = Log::Captured();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "<color=white>hello</color>");
    EXPECT_EQ(lines[1].level, LogLevel::Warning);
    // Level and text must both match: the tag is in a warning and in an error, yet the count for
    // errors is 1.
    EXPECT_EQ(Log::Count(LogLevel::Error, "[RkCommon]"), 1);
    EXPECT_EQ(Log::Count(LogLevel::Info, "[RkCommon]"), 0);
    Log::ClearCaptured();
    EXPECT_TRUE(Log::Captured().empty());
}

// Watchers read the tally whatever the capture keeps, even none.
TEST(LogTest, TalliesErrorsAndKeepsTheLastWithoutACapture) {
    Log::SetEchoToStderr(false);
    Log::SetCaptureLimit(0);
    // The tally runs on for the whole process and clearing is not part of this test, so only the
    // difference is compared.
    const std::size_t before = Log::ErrorsWritten();
    Log::Warning("not an error");
    Log::Error("first");
    Log::Error("second");
    EXPECT_EQ(Log::ErrorsWritten(), before + 2);
    EXPECT_EQ(Log::LastError(), "second");
    Log::SetCaptureLimit(Log::kTestCaptureLimit);
}

}  // namespace engine

namespace engine {
namespace {

// Echo on for the test, quiet again after it, and the capture as the test binary asked for it.
class LogEchoTest : public ::testing::Test {
protected:
    // GoogleTest runs this after a failed assertion too, so a limit of 0 or a raised echo level
    // does not leak into later tests.
    void TearDown() override {
        Log::SetEchoLevel(LogLevel::Info);
        Log::SetCaptureLimit(Log::kTestCaptureLimit);
    }
    // Returns exactly what one write prints. The level set by SetEchoLevel still applies, so the
    // result is empty for a line below it.
    static std::string Echoed(bool colours, LogLevel level, const std::string& text) {
        Log::SetEchoToStderr(true);
        Log::SetEchoColours(colours);
        // The redirection has to start before the write; GetCapturedStderr ends it and gives
        // stderr back.
        testing::internal::CaptureStderr();
        Log::Write(level, text);
        const std::string printed = testing::internal::GetCapturedStderr();
        Log::SetEchoToStderr(false);
        return printed;
    }
};

TEST_F(LogEchoTest, TheCaptureIsARingOfTheNewestLines) {
    Log::SetEchoToStderr(false);
    Log::SetCaptureLimit(3);
    Log::ClearCaptured();
    // Five lines go into room for three, so "a" and "b" are pushed out.
    for (const char* line : {"a", "b", "c", "d", "e"}) Log::Info(line);
    std::vector<std::string> kept;
    for (const auto& entry : Log::Captured()) kept.push_back(entry.text);
    EXPECT_EQ(kept, (std::vector<std::string>{"c", "d", "e"}));
    EXPECT_FALSE(Log::Contains("b"));
    // Shrinking keeps the newest, in order.
    Log::SetCaptureLimit(2);
    kept.clear();
    for (const auto& entry : Log::Captured()) kept.push_back(entry.text);
    EXPECT_EQ(kept, (std::vector<std::string>{"d", "e"}));
    // A limit of 0 drops the lines already held and keeps new ones out.
    Log::SetCaptureLimit(0);
    Log::Info("f");
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(LogEchoTest, MarkupBecomesTerminalColoursOrIsTakenOut) {
    struct Case {
        const char* text;
        const char* coloured;
        const char* plain;
    };
    // A line with markup ends in a full reset before its newline, even when its tags were all
    // closed, and a line without markup gets no codes at all. #FF0000 becomes the decimal triple
    // 255;0;0. The lone "<" in "1 < 2" starts no tag and is printed as it is.
    const Case cases[] = {
        {"<color=white>hello</color>", "\x1b[37mhello\x1b[39m\x1b[0m\n", "hello\n"},
        {"[<color=green>Common</color>] <color=#FF0000>x</color>", "[\x1b[32mCommon\x1b[39m] \x1b[38;2;255;0;0mx\x1b[39m\x1b[0m\n",
         "[Common] x\n"},
        // Nested colours: closing the inner one brings the outer back.
        {"<color=red>a<color=blue>b</color>c</color>", "\x1b[31ma\x1b[34mb\x1b[31mc\x1b[39m\x1b[0m\n", "abc\n"},
        {"<b>bold</b> 1 < 2", "\x1b[1mbold\x1b[22m 1 < 2\x1b[0m\n", "bold 1 < 2\n"},
        {"no markup", "no markup\n", "no markup\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Echoed(true, LogLevel::Info, c.text), c.coloured);
        EXPECT_EQ(Echoed(false, LogLevel::Info, c.text), c.plain);
    }
    // The capture keeps the text as it was written.
    Log::ClearCaptured();
    Echoed(false, LogLevel::Info, "<color=yellow>kept</color>");
    EXPECT_EQ(Log::Captured().back().text, "<color=yellow>kept</color>");
}

TEST_F(LogEchoTest, AQuietEchoShowsWarningsAndErrorsOnly) {
    Log::SetEchoLevel(LogLevel::Warning);
    Log::ClearCaptured();
    EXPECT_EQ(Echoed(false, LogLevel::Info, "chatter"), "");
    EXPECT_EQ(Echoed(false, LogLevel::Warning, "careful"), "warning: careful\n");
    EXPECT_EQ(Echoed(false, LogLevel::Error, "broken"), "error: broken\n");
    // The echo level filters only what is printed; the info line that was not echoed is still
    // captured.
    EXPECT_TRUE(Log::Contains("chatter"));
}

}  // namespace
}  // namespace engine
