/*
 * Tests callbacks that run after a delay measured in game time. Each test gets a new engine from
 * the fixture, schedules calls and steps the engine by hand, so no real waiting is involved. Steps
 * land a little before and a little after the due time instead of exactly on it.
 */
#include "foundation/core/DelayCall.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace {

// An empty component, there just to be passed as the owner of a call.
class Owner : public engine::Component {};

class DelayCallTest : public ::testing::Test {
protected:
    engine::Engine engine;
};

TEST_F(DelayCallTest, ZeroDelayRunsBeforeCallReturns) {
    int runs = 0;
    DelayCall::Call(0.0f, [&] { ++runs; });
    EXPECT_EQ(runs, 1);
    DelayCall::Call(-1.0f, [&] { ++runs; });
    EXPECT_EQ(runs, 2);
    ASSERT_NE(engine.Find("DelayCallRunner"), nullptr);
    // The runner is placed in the persistent scene, which is what lets a pending call outlive a
    // scene load. It is created even when the call runs at once.
    EXPECT_EQ(engine.Find("DelayCallRunner")->Scene(), engine::Engine::kPersistentScene);
}

TEST_F(DelayCallTest, RunsOnceAfterItsGameTime) {
    int runs = 0;
    DelayCall::Call(0.5f, [&] { ++runs; });
    engine.StepSeconds(0.45f);
    EXPECT_EQ(runs, 0);
    engine.StepSeconds(0.1f);
    EXPECT_EQ(runs, 1);
    engine.StepSeconds(1.0f);
    EXPECT_EQ(runs, 1);
}

// Three seconds at time scale zero count for nothing. After that 0.45 is still short of 0.5, and
// 0.55 is past it.
TEST_F(DelayCallTest, WaitsWhileTimeScaleIsZero) {
    engine.Step();
    engine::Time::SetTimeScale(0.0f);
    int runs = 0;
    DelayCall::Call(0.5f, [&] { ++runs; });
    engine.StepSeconds(3.0f);
    EXPECT_EQ(runs, 0);

    engine::Time::SetTimeScale(1.0f);
    engine.StepSeconds(0.45f);
    EXPECT_EQ(runs, 0);
    engine.StepSeconds(0.1f);
    EXPECT_EQ(runs, 1);
}

TEST_F(DelayCallTest, PendingCallStandsStillWhenTimeScaleDropsToZero) {
    int runs = 0;
    DelayCall::Call(0.5f, [&] { ++runs; });
    engine.StepSeconds(0.3f);
    engine::Time::SetTimeScale(0.0f);
    engine.StepSeconds(2.0f);
    EXPECT_EQ(runs, 0);
    engine::Time::SetTimeScale(1.0f);
    engine.StepSeconds(0.25f);
    EXPECT_EQ(runs, 1);
}

// Both calls fall due in the same stretch. The exception is caught for each callback separately,
// so the first cannot stop the second or escape from the engine step.
TEST_F(DelayCallTest, ThrowingCallbackLogsOneWarningAndOthersStillRun) {
    std::vector<std::string> ran;
    DelayCall::Call(0.1f, [] { throw std::runtime_error("bad sprite"); });
    DelayCall::Call(0.1f, [&] { ran.push_back("after"); });
    engine.StepSeconds(0.2f);

    const std::string expected =
        "<color=yellow> DelayCall ► </color>An error occurred during callback execution: bad sprite";
    const auto lines = engine::Log::Captured();
    int warnings = 0;
    for (const auto& line : lines) {
        if (line.level == engine::LogLevel::Warning) {
            ++warnings;
            EXPECT_EQ(line.text, expected);
        }
        // A failing callback is reported as a warning and must not be raised to an error.
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(ran, std::vector<std::string>{"after"});
}

TEST_F(DelayCallTest, PendingCallSurvivesSceneLoad) {
    engine.Scenes().AddToBuild("Main", [] {});
    engine.Scenes().AddToBuild("Gameplay", [] {});
    engine.Scenes().LoadScene("Main");
    int runs = 0;
    DelayCall::Call(0.5f, [&] { ++runs; });
    engine.Step();
    engine.Scenes().LoadScene("Gameplay");
    engine.StepSeconds(0.6f);
    EXPECT_EQ(runs, 1);
}

// The owner does not have to be active for its call to count down and run.
TEST_F(DelayCallTest, AnOwnedCallRunsAtOnceWithNoDelayAndStillRunsWhileItsOwnerIsInactive) {
    engine::GameObject& object = engine.CreateObject("Owner");
    auto& owner = object.AddComponent<Owner>();
    int runs = 0;
    DelayCall::Call(owner, 0.0f, [&] { ++runs; });
    EXPECT_EQ(runs, 1);
    DelayCall::Call(owner, 0.5f, [&] { ++runs; });
    object.SetActive(false);
    engine.StepSeconds(0.6f);
    EXPECT_EQ(runs, 2);
}

TEST_F(DelayCallTest, MissingCallbackIsIgnored) {
    DelayCall::Call(0.0f, nullptr);
    engine.Step();
    // An empty log shows that the missing callback was skipped, not invoked and reported like one
    // that throws.
    EXPECT_TRUE(engine::Log::Captured().empty());
}

}  // namespace
