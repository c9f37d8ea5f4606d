/*
 * Frames without a window are checked here: which ones draw, and when one may begin while work
 * outside the engine is unanswered. A ticket from Begin counts as outstanding until End, and a
 * headless step waits on that count.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/OutsideWork.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

TEST(HeadlessStepTest, TheRenderPhaseRunsOnlyOnRequestedFramesWhenNotDrawingEveryFrame) {
    Engine engine;
    std::vector<long> drawn;
    engine.AddFrameHook(FramePhase::Render, [&] { drawn.push_back(engine.GetClock().frameCount); });
    engine.Step();
    engine.SetDrawEveryFrame(false);
    engine.StepFrames(2);
    // The request serves one frame: 1 draws, 2 and 3 do not, 4 does, 5 does not, and 6 draws
    // again.
    engine.RequestDraw();
    engine.StepFrames(2);
    engine.SetDrawEveryFrame(true);
    engine.Step();
    EXPECT_EQ(drawn, (std::vector<long>{1, 4, 6}));
}

TEST(HeadlessStepTest, AHeadlessFrameStartsOnlyOnceTheOutsideAnswerIsPosted) {
    Engine engine;
    std::atomic<bool> answered{false};
    const auto ticket = engine.Outside()->Begin(30);
    // A worker that answers a little later, in real time.
    std::thread worker([&engine, ticket, poster = engine.Poster(), &answered] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Posting must come before End, or the frame could start with the answer not yet queued.
        poster([&answered] { answered = true; });
        engine.Outside()->End(ticket);
    });
    engine.StepHeadless();
    worker.join();
    EXPECT_TRUE(answered);
    EXPECT_EQ(engine.Outside()->Outstanding(), 0u);
}

TEST(HeadlessStepTest, EndingIsIdempotentAndNothingOutstandingDoesNotWait) {
    OutsideWork work;
    const auto a = work.Begin(0);
    work.End(a);
    work.End(a);
    // A ticket that was never handed out is ignored.
    work.End(12345);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(work.WaitIdle(), 0u);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
}

}  // namespace
}  // namespace engine
