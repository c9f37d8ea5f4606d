/*
 * Steps a simulated engine through time and checks the smaller parts of a stage doll: the emoji
 * bubble, the idle pose switcher, the blinking eyes and the tablet zoom. The fixture builds the
 * stage in SetUp; a test then calls the doll or adds a component, moves the clock and reads
 * scales, texts or animation tracks. Most waits end just past a deadline, so a changed delay in a
 * component needs a changed wait here.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "battle/doll/BlinkingEyes.h"
#include "battle/doll/DollSwitchPose.h"
#include "battle/doll/DollZoom.h"
#include "battle/doll/EmojiGroup.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "tests/battle/doll/StageDollFixture.h"

namespace {

using engine::LogLevel;

class StageDollPartsTest : public StageDollFixture {
protected:
    void SetUp() override {
        StageDollFixture::SetUp();
        MakeStage();
    }
    void TearDown() override {
        StageDollFixture::TearDown();
    }

    // The pop scales the label's parent, not the label itself, so the parent's x is what grows
    // from 0 to 0.8.
    static float HolderScale(const engine::Label* label) { return label->GetTransform().Parent()->LocalScale().x; }
};

TEST_F(StageDollPartsTest, TheEmojiBubblePopsItsSevenLabelsInOneAfterAnother) {
    EXPECT_FALSE(player.bubble->ActiveSelf()) << "hidden by the doll's set-up";
    player.actor->ShowEmoji();
    EXPECT_TRUE(player.bubble->ActiveSelf());
    EXPECT_FLOAT_EQ(player.emoji->_originalScale, 0.8f);
    for (const engine::Label* label : player.labels) {
        const std::string& text = label->Text();
        // Eight characters of "<sprite=", one digit and ">" make ten. The assert ends the test on
        // any other length, so the indexing below stays in range.
        ASSERT_EQ(text.size(), 10u) << text;
        EXPECT_EQ(text.substr(0, 8), "<sprite=");
        EXPECT_GE(text[8], '1');
        EXPECT_LE(text[8], '9');
        EXPECT_EQ(text[9], '>');
        EXPECT_FLOAT_EQ(HolderScale(label), 0.0f);
    }

    // Label i starts at i * 0.1 s and grows for 0.15 s. At 0.16 s label 0 is full, label 1 is 0.06
    // s into its growth and label 2 has not begun.
    StepSeconds(0.16f);
    EXPECT_FLOAT_EQ(HolderScale(player.labels[0]), 0.8f) << "the first pops in 0.15 s";
    EXPECT_GT(HolderScale(player.labels[1]), 0.0f);
    EXPECT_LT(HolderScale(player.labels[1]), 0.8f);
    EXPECT_FLOAT_EQ(HolderScale(player.labels[2]), 0.0f) << "the third waits 0.2 s";
    // The clock is now at 0.71 s. The last label runs from 0.6 s to 0.75 s, so it is still short
    // of full size; the next 0.06 s takes it past its end.
    StepSeconds(0.55f);
    EXPECT_LT(HolderScale(player.labels[6]), 0.8f);
    StepSeconds(0.06f);
    for (const engine::Label* label : player.labels) EXPECT_FLOAT_EQ(HolderScale(label), 0.8f);

    player.actor->HideEmoji();
    EXPECT_FALSE(player.bubble->ActiveSelf());
}

TEST_F(StageDollPartsTest, AnEmojiGroupShortOfLabelsFillsWhatItHas) {
    player.emoji->emojis.resize(3);
    // Four sprite numbers meet three labels: 4, 5 and 6 are placed, 7 is dropped, and the shortage
    // is logged once.
    player.emoji->Setup({4, 5, 6, 7});
    EXPECT_EQ(player.labels[2]->Text(), "<sprite=6>");
    EXPECT_EQ(engine::Log::Count(LogLevel::Error, "[EmojiGroup] Only 3 emoji labels for 4"), 1);

    player.emoji->emojis.clear();
    // With no label left there is no scale to read. Setup and Show together must log that once and
    // not crash.
    player.emoji->Setup({1});
    player.emoji->Show();
    EXPECT_EQ(engine::Log::Count(LogLevel::Error, "[EmojiGroup] No emoji label to take the scale from"), 1);
}

TEST_F(StageDollPartsTest, AnInterfaceDollSwitchesPoseNowAndThenAndGoesBackToIdle) {
    engine::GameObject& object = engine.CreateObject("MenuDoll");
    auto& graphic = object.AddComponent<engine::SkeletonGraphic>();
    graphic.Initialize("Skeleton/DollSkeleton");
    auto& switcher = object.AddComponent<DollSwitchPose>();
    switcher.doll = &graphic;
    switcher.actions = {"Main_Menu_Wait_Anim/pose_hi", "Main_Menu_Wait_Anim/pose_shy"};
    switcher.idle = "Gameplay/Idle";
    engine.Step(kFrame);
    // The first wait is drawn between 5 and 8 s. The lower bound gives away one frame because the
    // clock may have moved since the draw.
    const float first = switcher.nextBlinkTime - engine::Time::GameTime();
    EXPECT_GE(first, 5.0f - kFrame);
    EXPECT_LE(first, 8.0f);

    while (engine::Time::GameTime() + kFrame < switcher.nextBlinkTime) engine.Step(kFrame);
    // The loop stops on the last frame before the deadline, so nothing may be playing yet; the
    // step after it crosses the deadline.
    EXPECT_EQ(graphic.AnimationName(), "");
    // Kept because the switch overwrites nextBlinkTime, and the gap to the new deadline is
    // measured from the old one.
    const float due = switcher.nextBlinkTime;
    engine.Step(kFrame);
    const auto pose = graphic.GetAnimationState()->GetCurrent(0);
    ASSERT_NE(pose, nullptr);
    EXPECT_TRUE(pose->AnimationName() == "Main_Menu_Wait_Anim/pose_hi" ||
                pose->AnimationName() == "Main_Menu_Wait_Anim/pose_shy");
    EXPECT_FALSE(pose->Loop());
    // The idle is already queued behind the one-shot pose, so the return needs no further call
    // from the switcher.
    EXPECT_EQ(graphic.GetAnimationState()->QueuedCount(0), 1u);
    EXPECT_GE(switcher.nextBlinkTime - due, 5.0f);
    StepSeconds(3.05f);
    EXPECT_EQ(graphic.AnimationName(), "Gameplay/Idle");
    EXPECT_FALSE(graphic.GetAnimationState()->GetCurrent(0)->Loop());
}

TEST_F(StageDollPartsTest, EyesBlinkOnTheirOwnTrackWithTheFirstBlinkOnly) {
    auto& eyes = player.skeleton->GetGameObject().AddComponent<Animation::BlinkingEyes>();
    eyes.skeleton = player.skeleton;
    // Two animations are offered, and the blink must still be the first of them.
    eyes.blinkAnimations = {"Eyes/Blink", "Dance/Dance1"};
    engine.Step(kFrame);
    EXPECT_GE(eyes.nextBlinkTime - engine::Time::GameTime(), 2.0f - kFrame);
    EXPECT_LE(eyes.nextBlinkTime - engine::Time::GameTime(), 5.0f);
    // Longer than the longest first wait of 5 s, so a blink has started whatever the random draw
    // was.
    StepSeconds(5.1f);
    const auto blink = player.State().GetCurrent(BlinkingEyes<engine::SkeletonAnimation>::EyesTrack);
    ASSERT_NE(blink, nullptr);
    EXPECT_EQ(blink->AnimationName(), "Eyes/Blink");
    EXPECT_FALSE(blink->Loop());
    EXPECT_EQ(player.Body(), "Gameplay/Idle") << "the body's track goes on";
}

TEST_F(StageDollPartsTest, DollsAreSmallerOnTablets) {
    // The narrow screen has a ratio of 540 / 960 = 0.5625 and keeps scale 2. The tablet's is 1536
    // / 2048 = 0.75 and takes 0.7 of it, 1.4.
    for (const auto& [width, height, scale] : {std::tuple{540, 960, 2.0f}, std::tuple{1536, 2048, 1.4f}}) {
        engine::Screen::SetSize(width, height);
        engine::GameObject& object = engine.CreateObject("Zoomed");
        object.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
        object.AddComponent<DollZoom>();
        // Read with no frame stepped in between, so the zoom has to be applied while the component
        // is being added.
        EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().y, scale) << width << "x" << height;
    }
}

}  // namespace
