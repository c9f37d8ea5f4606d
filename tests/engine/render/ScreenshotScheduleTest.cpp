/*
 * Steps a real engine through 60 frames and checks the schedule after each one, to show when shots
 * are written, that none is written twice and what is reported for a shot whose time never came.
 */
#include "engine/render/ScreenshotSchedule.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/PngFile.h"
#include "engine/render/Renderer.h"
#include "engine/device/Screen.h"

namespace engine {
namespace {

TEST(ScreenshotScheduleTest, EachShotIsWrittenOnceFromTheFirstFrameAtItsTimeAndMissedOnesAreReported) {
    Log::SetEchoToStderr(false);
    // The exact message counts below need a log without entries from earlier tests.
    Log::ClearCaptured();
    Screen::SetSize(30, 40);
    const auto dir = std::filesystem::path(VESTIQUE_BINARY_DIR) / "screenshot_test_out";
    // Files left by an earlier run would otherwise satisfy or break the existence checks.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Engine engine;
    Renderer renderer(engine);
    ScreenshotSchedule schedule({{1.0, (dir / "b.png").string()},
                                 {0.0, (dir / "a.png").string()},
                                 {9.0, (dir / "never.png").string()}});
    // The shot due at 0.0 must stay pending here, not be dropped: a.png is expected after the
    // loop.
    schedule.Check(0.0, renderer);  // nothing rendered yet
    EXPECT_FALSE(std::filesystem::exists(dir / "a.png"));
    for (int frame = 0; frame < 60; ++frame) {
        engine.Step();
        schedule.Check(engine.GetClock().unscaledTime, renderer);
        // Frame 58 is the 59th step, still short of 1.0 s; the 60th step has to bring the shot.
        if (frame == 58) {
            EXPECT_FALSE(std::filesystem::exists(dir / "b.png"));
        }
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "a.png"));
    const auto b = PngFile::Read((dir / "b.png").string());
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Width(), 30);
    EXPECT_EQ(b->Height(), 40);
    EXPECT_EQ(Log::Count(LogLevel::Info, "written to"), 2);
    EXPECT_FALSE(schedule.Done());
    schedule.ReportMissed(engine.GetClock().unscaledTime);
    EXPECT_EQ(Log::Count(LogLevel::Warning, "Screenshot at 9.00 s not taken"), 1);
    Screen::Reset();
}

}  // namespace
}  // namespace engine
