/*
 * Exercises the live panel shown during the walk: its texts and level record, the viewer count,
 * the like count, the comment feed and the flash effect. MakePanel builds an inactive panel on a
 * fake stage with the doll at 0 and its target at 10; StartPanel also shows it and steps one
 * frame, because the panel's start runs only then. Viewers follow the doll's movement, while
 * likes, comments and the effect follow time. Random amounts are checked against ranges, and some
 * tests repeat them over several seeds.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "battle/flow/GamePlayManager.h"
#include "battle/popups/CommentPK.h"
#include "battle/popups/PanelLiveStream.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/view/UiView.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/content/ConfigGame.h"
#include "foundation/save/DataManager.h"
#include "foundation/save/PlayerPrefsData.h"
#include "foundation/save/ResourcesManager.h"
#include "foundation/save/VEvents.h"
#include "tests/battle/popups/PopupRun.h"
#include "tests/battle/popups/StreamFakes.h"
#include "toolkit/analytics/NqLevelTracking.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

class PanelLiveStreamTest : public ::testing::Test {
protected:
    PanelLiveStreamTest() {
        ResetPopupRun(7);
        // The panel is not given the tracking component; it writes its level record to the one
        // found in the engine, so this must exist before LoadText runs.
        tracking = &engine.CreateObject("Analytics").AddComponent<NqToolKit::NqLevelTracking>();
    }

    void StartCatalogue(std::vector<CommentData> comments) {
        ContentSet content;
        content.commentsData.comments = std::move(comments);
        StartPopupCatalogue(engine, std::move(content));
    }

    engine::Label& AddLabel(const std::string& name) {
        return engine.CreateObject(name).AddComponent<engine::Label>();
    }

    // The panel's scene object with its labels, a doll at the origin and its target 10 units ahead.
    PanelLiveStream& MakePanel(bool withFeed = false) {
        doll = &engine.CreateObject("Doll").GetTransform();
        target = &engine.CreateObject("Target").GetTransform();
        target->SetPosition({0.0f, 0.0f, 10.0f});
        stage.doll = doll;
        stage.target = target;
        engine::GameObject& object = engine.CreateObject("PanelLiveStream");
        // Inactive while its fields are filled in, so the panel cannot start before its stage and
        // labels are there.
        object.SetActive(false);
        object.AddComponent<engine::UiView>();
        PanelLiveStream& panel = object.AddComponent<PanelLiveStream>();
        panel.viewAmountTMP = AddLabel("View");
        panel.likeAmountTMP = AddLabel("Like");
        panel.dayNoTMP = AddLabel("Day");
        panel.topicTMP = AddLabel("Topic");
        panel.stage = &stage;
        // The feed copies a template comment. It is created under the feed object, which is also
        // the parent for the copies.
        if (withFeed) {
            engine::GameObject& feedObject = engine.CreateObject("CommentPK");
            CommentPK& feed = feedObject.AddComponent<CommentPK>();
            feed.commentPrefab = CommentPrefab::Create(feedObject.GetTransform(), "Template");
            feed.parentPrefab = &feedObject.GetTransform();
            panel.commentPk = feed;
        }
        return panel;
    }

    // Shows the panel so that its start runs.
    PanelLiveStream& StartPanel(bool withFeed = false) {
        // Without the frame after Show the start would not have run, and the expected viewer count
        // and the feed would not be ready.
        PanelLiveStream& panel = MakePanel(withFeed);
        panel.Show(false);
        engine.Step(Frame);
        return panel;
    }

    engine::Engine engine;
    NqToolKit::NqLevelTracking* tracking = nullptr;
    FakeStreamStage stage;
    engine::Transform* doll = nullptr;
    engine::Transform* target = nullptr;
};

TEST_F(PanelLiveStreamTest, StartOpensThePkRecordWithTheClampedDayAndCoins) {
    struct Case {
        int day;
        int shown;
    };
    // Day 0 and negative days are shown as 1, and 12345678 is cut to 9999999. The record and the
    // label must agree on the clamped number.
    for (const Case c : {Case{0, 1}, Case{-4, 1}, Case{1, 1}, Case{37, 37}, Case{12345678, 9999999}}) {
        PlayerPrefsData::SetPK_DayNo(c.day);
        ResourcesManager::SetCoin(250);
        ConfigGame::themeItemType = ThemeItemType::Party;
        PanelLiveStream& panel = MakePanel();
        // Called straight on a panel that was never shown, since only the texts and the record
        // matter here.
        panel.LoadText();
        ASSERT_NE(tracking->eventLevelPlay(), nullptr);
        EXPECT_EQ(tracking->eventLevelPlay()->levelName, "level_" + std::to_string(c.shown)) << c.day;
        EXPECT_EQ(tracking->eventLevelPlay()->levelMode, "PK");
        EXPECT_EQ(tracking->eventLevelPlay()->resourceAmount, 250);
        EXPECT_EQ(tracking->eventLevelPlay()->resourceAmountType2, -1);
        EXPECT_EQ(panel.dayNoTMP->Text(), "Day " + std::to_string(c.shown));
        EXPECT_EQ(panel.topicTMP->Text(), "Party");
        EXPECT_EQ(panel.viewAmountTMP->Text(), "0");
        EXPECT_EQ(panel.likeAmountTMP->Text(), "0");
    }
}

TEST_F(PanelLiveStreamTest, ThemeChangeOpensTheRecordAgain) {
    PlayerPrefsData::SetPK_DayNo(4);
    // Starting the panel opens the record once; the second LoadText must replace both the topic
    // and the coin amount with the current values.
    PanelLiveStream& panel = StartPanel();
    ConfigGame::themeItemType = ThemeItemType::Wedding;
    ResourcesManager::SetCoin(90);
    panel.LoadText();
    EXPECT_EQ(panel.topicTMP->Text(), "Wedding");
    EXPECT_EQ(tracking->eventLevelPlay()->levelName, "level_4");
    EXPECT_EQ(tracking->eventLevelPlay()->resourceAmount, 90);
}

TEST_F(PanelLiveStreamTest, ExpectedViewersGrowWithEveryDay) {
    // Several seeds are tried because each day adds a random amount, and one draw could fall
    // inside the range by luck.
    for (int seed = 0; seed < 20; ++seed) {
        engine::Random::Seed(static_cast<std::uint64_t>(seed));
        PlayerPrefsData::SetPK_DayNo(1);
        PanelLiveStream& one = MakePanel();
        one.CalcView();
        // The base is 80 and each day adds 10 to 15, so day 1 gives 90 to 95 and day 3 gives 110
        // to 125. Calling CalcView again on the same panel starts over from 80, as the exact 80 at
        // day 0 shows.
        EXPECT_GE(one.ViewAmountMax(), 90);
        EXPECT_LE(one.ViewAmountMax(), 95);
        PlayerPrefsData::SetPK_DayNo(3);
        one.CalcView();
        EXPECT_GE(one.ViewAmountMax(), 110);
        EXPECT_LE(one.ViewAmountMax(), 125);
        PlayerPrefsData::SetPK_DayNo(0);
        one.CalcView();
        EXPECT_EQ(one.ViewAmountMax(), 80);
    }
}

// A stored day far past any played one counts as the highest day shown, and the count stays in range.
TEST_F(PanelLiveStreamTest, ExpectedViewersAtAHugeStoredDayStayInRange) {
    // Held as long long so that the bounds below are worked out without int overflow, whatever
    // MaxLevel is.
    const long long days = PanelLiveStream::MaxLevel;
    // A stored INT_MAX has to count as MaxLevel. Ten viewers for each of INT_MAX days would not
    // fit into an int.
    for (const int stored : {PanelLiveStream::MaxLevel, INT_MAX}) {
        PlayerPrefsData::SetPK_DayNo(stored);
        PanelLiveStream& panel = MakePanel();
        panel.CalcView();
        EXPECT_GE(panel.ViewAmountMax(), 80 + 10 * days) << stored;
        EXPECT_LE(panel.ViewAmountMax(), 80 + 15 * days) << stored;
    }
}

TEST_F(PanelLiveStreamTest, ViewersComeOnePerStepOfTheWalk) {
    PlayerPrefsData::SetPK_DayNo(1);
    PanelLiveStream& panel = StartPanel();
    // The walk of 10 units is split evenly over the expected viewers. With 90 to 95 of them on day
    // 1, a step is about 0.11 units.
    const float step = 10.0f / static_cast<float>(panel.ViewAmountMax());

    engine.StepFrames(5);
    EXPECT_EQ(panel.CurrentView(), 0) << "a doll standing still brings no viewers";

    doll->SetPosition({0.0f, 0.0f, step * 0.5f});
    engine.Step(Frame);
    EXPECT_EQ(panel.CurrentView(), 0);
    // Slightly more than one step, so that float rounding cannot leave the doll just short of it.
    doll->SetPosition({0.0f, 0.0f, step * 1.01f});
    engine.Step(Frame);
    EXPECT_EQ(panel.CurrentView(), 1);

    // A jump of almost four steps brings a single viewer. The starting point then moves to the
    // doll's new place, so the distance left over is dropped and the next frame adds nothing.
    doll->SetPosition({0.0f, 0.0f, step * 5.0f});
    engine.Step(Frame);
    EXPECT_EQ(panel.CurrentView(), 2) << "one viewer a frame however far the doll jumped";
    engine.Step(Frame);
    EXPECT_EQ(panel.CurrentView(), 2) << "the jump is counted from where the last viewer came";
    EXPECT_EQ(panel.viewAmountTMP->Text(), "2");
}

TEST_F(PanelLiveStreamTest, WithoutAStageThePanelFramesTheRunningBattle) {
    PlayerPrefsData::SetPK_DayNo(1);
    PanelLiveStream& panel = MakePanel();
    // With no stage set, the panel has to take the doll, the target and the emoji from the running
    // GamePlayManager.
    panel.stage = nullptr;
    engine::GameObject& battleObject = engine.CreateObject("GamePlayManager");
    // The manager is activated only after its doll, target and emoji are set, and before the panel
    // is shown, so the panel finds it ready.
    battleObject.SetActive(false);
    GamePlayManager& battle = battleObject.AddComponent<GamePlayManager>();
    battle.dollPlayer = doll;
    battle.playerTargetPoint = target;
    engine::GameObject& emoji = engine.CreateObject("LikeEmoji");
    emoji.SetActive(false);
    battle.likeEmoji = emoji;
    battleObject.SetActive(true);
    panel.Show(false);
    engine.Step(Frame);
    EXPECT_TRUE(emoji.ActiveSelf());
    // One and a half steps: enough for the first viewer and too little for a second.
    doll->SetPosition({0.0f, 0.0f, 10.0f / static_cast<float>(panel.ViewAmountMax()) * 1.5f});
    engine.Step(Frame);
    EXPECT_EQ(panel.CurrentView(), 1);
}

TEST_F(PanelLiveStreamTest, DollAlreadyAtItsTargetBringsNoViewers) {
    PanelLiveStream& panel = MakePanel();
    // A walk of no length would make the step zero, a distance that even a doll standing still has
    // covered. The count must stay at 0 instead of growing each frame.
    target->SetPosition({0.0f, 0.0f, 0.0f});
    panel.Show(false);
    engine.StepFrames(10);
    EXPECT_EQ(panel.CurrentView(), 0);
}

TEST_F(PanelLiveStreamTest, LikesCountUpOverOneAndAHalfSecondsEvenWhilePaused) {
    PanelLiveStream& panel = StartPanel();
    // At a time scale of 0 the scaled clock stands still, so a count that still rises must run on
    // unscaled time.
    engine::Time::SetTimeScale(0.0f);
    panel.IncreaseLikes(20);
    // The target is fixed as soon as the likes are added: 20 spread by up to 2 either way. Only
    // the shown number takes time to reach it.
    const int total = panel.TotalTargetLike();
    EXPECT_GE(total, 18);
    EXPECT_LE(total, 22);
    engine.StepSeconds(0.75f, Frame);
    EXPECT_GT(panel.CurrentLike(), 0);
    EXPECT_LT(panel.CurrentLike(), total);
    EXPECT_TRUE(panel.IsCountingLikes());
    // Together with the 0.75 s before, this makes 1.55 s, just past the 1.5 s the count takes.
    engine.StepSeconds(0.8f, Frame);
    EXPECT_EQ(panel.CurrentLike(), total);
    EXPECT_FALSE(panel.IsCountingLikes());
    EXPECT_EQ(panel.likeAmountTMP->Text(), std::to_string(total));
}

TEST_F(PanelLiveStreamTest, SecondCountUpContinuesFromTheValueShown) {
    for (int seed = 0; seed < 10; ++seed) {
        engine::Random::Seed(static_cast<std::uint64_t>(seed));
        PanelLiveStream& panel = StartPanel();
        panel.IncreaseLikes(5);
        const int first = panel.TotalTargetLike();
        // A third of the way through the first count, so the second one begins while the first is
        // unfinished.
        engine.StepSeconds(0.5f, Frame);
        const int shown = panel.CurrentLike();
        EXPECT_LT(shown, first);
        panel.IncreaseLikes(5);
        const int total = panel.TotalTargetLike();
        // Each call adds 5 with a spread of 2, so a single call gives 3 to 7 and two give 6 to 14.
        // The second call adds to the first target, not to the smaller number shown.
        EXPECT_GE(total - first, 3);
        EXPECT_LE(total - first, 7);
        EXPECT_GE(total, 6);
        EXPECT_LE(total, 14);
        engine.Step(Frame);
        EXPECT_GE(panel.CurrentLike(), shown) << "no jump back to the first count-up's start";
        // The second count takes its own full 1.5 s from its start, and 1.6 s covers it.
        engine.StepSeconds(1.6f, Frame);
        EXPECT_EQ(panel.CurrentLike(), total);
    }
}

TEST_F(PanelLiveStreamTest, ShowStartsTheFeedOnceAndTheEmoji) {
    StartCatalogue({{"a1", "ann", "so chic"}, {"a2", "bo", "love it"}});
    engine::GameObject& emoji = engine.CreateObject("LikeEmoji");
    emoji.SetActive(false);
    stage.emoji = emoji;
    PanelLiveStream& panel = StartPanel(true);
    EXPECT_TRUE(emoji.ActiveSelf());
    EXPECT_TRUE(panel.IsActive());

    // The template stays hidden; only the copies show.
    auto feedComments = [&] { return engine.FindAll<CommentPrefab>(); };
    std::vector<CommentPrefab*> first = feedComments();
    // The first comment comes with the start and not after the first interval. The search leaves
    // out inactive objects, so the hidden template is not counted.
    ASSERT_EQ(first.size(), 1u);
    const std::string text = first[0]->commentTMP->Text();
    EXPECT_TRUE(text == "so chic" || text == "love it");
    EXPECT_NEAR(first[0]->GetTransform().LocalPosition().y, -100.0f, 5.0f) << "starts low, one frame into its rise";

    panel.Show(false);  // already showing: no second feed
    // A new comment comes about every 0.8 s, so the second is there after 0.85 s. A second feed
    // started by the repeated Show would have made more.
    engine.StepSeconds(0.85f, Frame);
    EXPECT_EQ(feedComments().size(), 2u);
    // At about 3.25 s the comments from 0, 0.8, 1.6, 2.4 and 3.2 s are all still alive, which
    // makes five.
    engine.StepSeconds(2.4f, Frame);
    EXPECT_EQ(feedComments().size(), 5u);
    // Each comment lives five seconds.
    engine.StepSeconds(2.2f, Frame);
    EXPECT_EQ(feedComments().size(), 6u);
}

TEST_F(PanelLiveStreamTest, ShowFlashesTheEffectAfterAMoment) {
    PanelLiveStream& panel = MakePanel();
    engine::GameObject& fxObject = engine.CreateObject("Fx");
    panel.fx = fxObject.AddComponent<engine::UIParticle>();
    // Show itself must leave the effect hidden, since it is meant to come a moment later: it is
    // visible at 0.35 s and gone again by 1.35 s.
    panel.Show(false);
    EXPECT_FALSE(fxObject.ActiveSelf());
    engine.StepSeconds(0.35f, Frame);
    EXPECT_TRUE(fxObject.ActiveSelf());
    engine.StepSeconds(1.0f, Frame);
    EXPECT_FALSE(fxObject.ActiveSelf());
}

TEST_F(PanelLiveStreamTest, CommentRisesFadesAndGoes) {
    engine::GameObject& parent = engine.CreateObject("Feed");
    CommentPrefab& comment = CommentPrefab::Create(parent.GetTransform());
    // Unusual x and z values, so that a change of height that also reset the other axes could be
    // noticed; x is the one checked below.
    comment.GetTransform().SetLocalPosition({12.0f, 3.0f, 1.0f});
    comment.SetData({"avatar7", "zoe", "wow"});
    EXPECT_EQ(comment.usernameTMP->Text(), "zoe");
    EXPECT_EQ(comment.avatar->Picture(), "avatar7");
    comment.SetYAndActive(-100.0f);
    EXPECT_TRUE(comment.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(comment.GetTransform().LocalPosition().x, 12.0f);
    // The comment destroys itself at the end of its life. The weak reference turns empty then,
    // whereas the plain reference would dangle.
    engine::WeakRef<CommentPrefab> alive = comment;
    engine.StepSeconds(0.9f, Frame);
    EXPECT_NEAR(alive->GetComponent<engine::CanvasGroup>()->Alpha(), 1.0f, 0.001f) << "the fade waits a second";
    // At 1.5 s the fade is half a second past its start at 1 s and half done. The rise covers 850
    // units in five seconds, so 30 percent of it puts the comment near 155.
    engine.StepSeconds(0.6f, Frame);
    ASSERT_TRUE(alive);
    EXPECT_NEAR(alive->GetComponent<engine::CanvasGroup>()->Alpha(), 0.5f, 0.05f);
    EXPECT_NEAR(alive->GetTransform().LocalPosition().y, -100.0f + 850.0f * 0.3f, 10.0f);
    // The total is now 5.1 s, just beyond the comment's life of five seconds.
    engine.StepSeconds(3.6f, Frame);
    EXPECT_FALSE(alive);
}

TEST_F(PanelLiveStreamTest, EmptyCatalogueLeavesTheFeedQuiet) {
    StartCatalogue({});
    StartPanel(true);
    engine.StepSeconds(2.0f, Frame);
    // Passing true brings inactive objects into the search, so the one found is the hidden
    // template and no copy was made. The empty list is reported in the log.
    EXPECT_EQ(engine.FindAll<CommentPrefab>(true).size(), 1u);
    EXPECT_FALSE(engine::Log::Captured().empty());
}

}  // namespace
