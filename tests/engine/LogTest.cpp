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
    EXPECT_EQ(Log::Count(LogLevel::Error, "[RkCommon]"), 1);
    EXPECT_EQ(Log::Count(LogLevel::Info, "[RkCommon]"), 0);
    Log::ClearCaptured();
    EXPECT_TRUE(Log::Captured().empty());
}

}  // namespace engine
