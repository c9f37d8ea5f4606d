#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
namespace {

TEST(InputTest, TapsArriveInTheNextFramesInputPhaseInOrderAndOnlyThatFrameCountsAsDown) {
    Engine engine;
    Input input(engine);
    std::vector<Vector2> seen;
    bool downDuringUpdate = false;
    input.Tapped().Add([&](Vector2 p) { seen.push_back(p); });
    std::thread other([&] { input.Tap(10, 20); });
    other.join();
    input.Tap(30, 40);
    EXPECT_TRUE(seen.empty());
    engine.AddFrameHook(FramePhase::AfterRoutines, [&] { downDuringUpdate = Input::GetMouseButtonDown(0); });
    engine.Step();
    EXPECT_EQ(seen, (std::vector<Vector2>{{10, 20}, {30, 40}}));
    EXPECT_TRUE(downDuringUpdate);
    EXPECT_EQ(Input::MousePosition(), (Vector2{30, 40}));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    engine.Step();
    EXPECT_FALSE(downDuringUpdate);
    EXPECT_EQ(seen.size(), 2u);
}

TEST(InputTest, CurrentFollowsTheLatestLiveInput) {
    Engine engine;
    EXPECT_EQ(Input::Current(), nullptr);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    {
        Input outer(engine);
        {
            Input inner(engine);
            EXPECT_EQ(Input::Current(), &inner);
        }
        EXPECT_EQ(Input::Current(), &outer);
    }
    EXPECT_EQ(Input::Current(), nullptr);
}

TEST(InputTest, AnInputBelongsToItsEngineAndIsNotSeenFromAnother) {
    Engine first;
    Input input(first);
    input.Tap(1, 2);
    first.Step();
    {
        Engine second;
        EXPECT_EQ(Input::Current(), nullptr);
        EXPECT_EQ(Input::MousePosition(), (Vector2{}));
    }
    EXPECT_EQ(Input::Current(), &input);
    EXPECT_EQ(Input::MousePosition(), (Vector2{1, 2}));
}

}  // namespace
}  // namespace engine
