/*
 * Drives the catwalk triggers with a fake host and checks when each one fires. A test puts
 * triggers at chosen depths, sets the depth of the doll on the host and steps the engine; the
 * triggers answer by calling the host, which counts pickers, stops and completions. The current
 * topic lives in the static ConfigGame::topicType, which outlives a test, so a test that depends
 * on its starting value must set it first.
 */
#include <gtest/gtest.h>

#include "battle/flow/AccessoryTopic.h"
#include "battle/flow/BottomTopic.h"
#include "battle/flow/HairTopic.h"
#include "battle/flow/HatTopic.h"
#include "battle/flow/JugdesTopic.h"
#include "battle/flow/ShoeTopic.h"
#include "battle/flow/TargetTopic.h"
#include "battle/flow/TopTopic.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "foundation/content/ConfigGame.h"
#include "tests/battle/flow/BattleFakes.h"

namespace {

class TopicTriggerTest : public ::testing::Test {
protected:

    template <class Trigger>
    Trigger& Place(float z) {
        engine::GameObject& object = engine.CreateObject("Trigger");
        object.GetTransform().SetPosition({0.0f, 0.0f, z});
        Trigger& trigger = object.AddComponent<Trigger>();
        trigger.Bind(&host);
        return trigger;
    }

    // The player's doll walks the catwalk one step a frame.
    void Walk(float from, float to, float step) {
        // The bounds are inclusive, but a step such as 0.1 gathers rounding error, so the last
        // position may fall just short of the end. Callers therefore walk well past the trigger
        // they want to reach.
        for (float z = from; z <= to; z += step) {
            host.dollZ = z;
            engine.StepFrames(1);
        }
    }

    engine::Engine engine;
    FakeCatwalkHost host;
};

TEST_F(TopicTriggerTest, EachKindCarriesItsTopic) {
    EXPECT_EQ(TopTopic().topicType, TopicType::Top);
    EXPECT_EQ(BottomTopic().topicType, TopicType::Bottom);
    EXPECT_EQ(HairTopic().topicType, TopicType::Hair);
    EXPECT_EQ(HatTopic().topicType, TopicType::Hat);
    EXPECT_EQ(ShoeTopic().topicType, TopicType::Shoe);
    EXPECT_EQ(AccessoryTopic().topicType, TopicType::Accessory);
    EXPECT_EQ(JugdesTopic().topicType, TopicType::None);
    EXPECT_EQ(TargetTopic().topicType, TopicType::None);
    EXPECT_FLOAT_EQ(TopTopic().distanceCheck, 8.0f);
}

TEST_F(TopicTriggerTest, ATriggerFiresInsideItsZWindowBothEndsIncluded) {
    struct ZCase {
        float dollZ;
        bool fires;
    };
    // The trigger stands at 10 and reaches half a unit either way, so 9.5 and 10.5 fire while 9.49
    // and 10.51 do not.
    for (const ZCase& c : {ZCase{9.49f, false}, ZCase{9.5f, true}, ZCase{10.0f, true}, ZCase{10.5f, true},
                           ZCase{10.51f, false}}) {
        // A trigger stays quiet while its own topic is current, so a Top left by the case before
        // would hide a firing.
        ConfigGame::topicType = TopicType::None;
        host.pickers.clear();
        host.dollZ = c.dollZ;
        TopTopic& trigger = Place<TopTopic>(10.0f);
        engine.StepFrames(1);
        EXPECT_EQ(host.pickers.size(), c.fires ? 1u : 0u) << c.dollZ;
        // The trigger must be gone before the next case, or two of them would stand at 10 and both
        // could answer.
        engine.DestroyImmediate(trigger.GetGameObject());
    }
}

TEST_F(TopicTriggerTest, ATriggerFiresOnceWhileItsTopicIsCurrent) {
    Place<TopTopic>(10.0f);
    Place<BottomTopic>(20.0f);
    Walk(0.0f, 25.0f, 0.25f);
    EXPECT_EQ(host.pickers, (std::vector<TopicType>{TopicType::Top, TopicType::Bottom}));
    EXPECT_EQ(ConfigGame::topicType, TopicType::Bottom);
}

TEST_F(TopicTriggerTest, ALongFrameThatCarriesTheDollOverATriggerStillFiresIt) {
    Place<TopTopic>(-10.0f);
    Place<BottomTopic>(-20.0f);
    Place<TargetTopic>(-30.0f);
    // No stop lies within half a unit of a trigger: -8 to -12 jumps over -10, -12 to -25 over -20,
    // and -25 to -40 over -30. The walk also runs towards negative depth, so crossing has to work
    // in that direction.
    for (const float z : {0.0f, -8.0f, -12.0f, -25.0f, -40.0f}) {
        host.dollZ = z;
        engine.StepFrames(1);
    }
    EXPECT_EQ(host.pickers, (std::vector<TopicType>{TopicType::Top, TopicType::Bottom}));
    EXPECT_EQ(host.completes, 1);
    // Standing past a trigger does not fire it again.
    engine.StepFrames(3);
    EXPECT_EQ(host.pickers.size(), 2u);
}

TEST_F(TopicTriggerTest, TheEndOfTheCatwalkStopsTheDollsAndStartsTheJudgingOnce) {
    Place<JugdesTopic>(29.0f);
    Place<TargetTopic>(30.0f);
    Walk(28.0f, 31.0f, 0.1f);
    EXPECT_TRUE(host.pickers.empty());
    EXPECT_EQ(host.stops, 1);
    EXPECT_EQ(host.completes, 1);
    EXPECT_EQ(ConfigGame::topicType, TopicType::None);
}

TEST_F(TopicTriggerTest, WithoutADollNothingFires) {
    // No depth is given to the host in this test. Both triggers stand at 0, so a missing doll
    // mistaken for one at depth 0 would fire them.
    Place<TopTopic>(0.0f);
    Place<TargetTopic>(0.0f);
    engine.StepFrames(3);
    EXPECT_TRUE(host.pickers.empty());
    EXPECT_EQ(host.completes, 0);
}

}  // namespace
