/*
 * Queues taps, pointer steps, text and keys between frames and checks that the next engine step
 * hands them to the listeners in the order they were made. The static queries are read after or
 * during a step, since they change with delivery and not with the call. The last two tests cover
 * which Input the static functions answer for when several inputs or engines are alive.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <string>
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
    // Joining before the second tap fixes the order of the two, so the expected sequence does not
    // depend on thread timing.
    other.join();
    input.Tap(30, 40);
    EXPECT_TRUE(seen.empty());
    // The hook runs in every step and overwrites the flag, so after the second step it tells about
    // that frame alone.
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

// A tap is a press and a release at one point; pointer steps, text and keys keep their order.
TEST(InputTest, PointerStepsTextAndKeysArriveNextFrameInTheirOrder) {
    Engine engine;
    Input input(engine);
    std::vector<std::string> seen;
    input.Pointer().Add([&](const PointerEvent& e) {
        // Indexed by the enum's value, so the words must stand in the order of PointerEvent::Kind.
        const char* kinds[] = {"down", "move", "up", "cancel", "wheel"};
        seen.push_back(std::string(kinds[static_cast<int>(e.kind)]) + " " + std::to_string(int(e.position.x)) + "," +
                       std::to_string(int(e.position.y)) + (e.kind == PointerEvent::Kind::Wheel ? " " + std::to_string(int(e.wheel.y)) : ""));
    });
    input.Typed().Add([&](const std::string& text) { seen.push_back("text " + text); });
    input.KeyPressed().Add([&](KeyCode key) { seen.push_back("key " + std::to_string(static_cast<int>(key))); });
    input.Tap(5, 6);
    input.PointerDown(10, 20);
    input.PointerMove(10, 60);
    input.TypeText("Жa");
    // Takes no position; the event reports the pointer's last one, 10,60.
    input.PointerCancel();
    input.PressKey(KeyCode::Backspace);
    input.Wheel(7, 8, {0, -2});
    EXPECT_TRUE(seen.empty());
    engine.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"down 5,6", "up 5,6", "down 10,20", "move 10,60", "text Жa", "cancel 10,60",
                                              "key 0", "wheel 7,8 -2"}));
    EXPECT_EQ(Input::MousePosition(), (Vector2{10, 60})) << "a wheel turn does not move the pointer";
}

TEST(InputTest, CurrentFollowsTheLatestLiveInput) {
    Engine engine;
    EXPECT_EQ(Input::Current(), nullptr);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    {
        Input outer(engine);
        {
            Input inner(engine);
            // The newest input wins; when it is destroyed the older one answers again, and after
            // that none.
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
        // Creating a second engine hides the first one's input, and the position reads as the
        // default. Once it is gone the first engine's state is back, still at 1,2.
        Engine second;
        EXPECT_EQ(Input::Current(), nullptr);
        EXPECT_EQ(Input::MousePosition(), (Vector2{}));
    }
    EXPECT_EQ(Input::Current(), &input);
    EXPECT_EQ(Input::MousePosition(), (Vector2{1, 2}));
}

}  // namespace
}  // namespace engine
