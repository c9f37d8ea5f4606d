/*
 * Plays the popups of a battle in the loaded gameplay scene: the topic picker, the special item,
 * the idol call, the theme banner and the end screen. Tests open a popup, tap its buttons through
 * the rig, step time and then read the scores, likes, analytics events and ad placements. The fake
 * ads pay a reward at once unless holdRewards is set; then the reward waits for EarnAll, which
 * lets a test deliver it after the popup has closed. Timing matters throughout, since popups close
 * by their own timers and the steps are chosen to land just before or after them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/popups/PanelLiveStream.h"
#include "battle/popups/PopupIdolCalling.h"
#include "battle/popups/PopupPicker.h"
#include "battle/popups/PopupShowBannerCity.h"
#include "battle/progression/PopupEndGame.h"
#include "engine/log/Log.h"
#include "foundation/app/MainController.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/core/EnumInfo.h"
#include "foundation/save/ResourcesManager.h"
#include "battle/popups/PopupSpecialItem.h"
#include "battle/popups/TutorialPK.h"
#include "foundation/content/ConfigGame.h"
#include "foundation/save/PlayerPrefsData.h"
#include "tests/battle/scenes/GameplaySceneRig.h"

namespace {

using A = Appropriateness;

// The picker and the special item of the real battle scene, opened as the catwalk opens them.
class InMatchPopupsTest : public ::testing::Test {
protected:
    void SetUp() override { rig.Load(); }

    // The topic is made current before the popup opens, since both the static field and the
    // argument carry it. The picker belongs to the scene, so a reference from one call still
    // serves after a second opening.
    PopupPicker& OpenPicker(TopicType topic) {
        ConfigGame::topicType = topic;
        rig.Battle().ShowPopupPicker(topic);
        return rig.Find<PopupPicker>();
    }
    // Reads the cells in the order they are displayed, which need not be the order in which the
    // options were supplied.
    std::vector<A> Order(PopupPicker& picker) {
        std::vector<A> order;
        for (const auto& cell : picker.pickers) order.push_back(cell->appropriateness);
        return order;
    }
    // Finds a cell by its kind rather than its index, because the position of an option can
    // change. A missing kind throws, which fails the test instead of handing back a wrong cell.
    ItemPicker& Cell(PopupPicker& picker, A appropriateness) {
        for (const auto& cell : picker.pickers) {
            if (cell->appropriateness == appropriateness) return *cell;
        }
        throw std::runtime_error("no such cell");
    }

    GameplaySceneRig rig;
};

TEST_F(InMatchPopupsTest, TheFirstBattlesPickerPointsAtItsFirstCellAndItsTimeOutEndsTheTutorialQuietly) {
    PopupPicker& picker = OpenPicker(TopicType::Top);
    EXPECT_TRUE(GameplaySceneRig::Shown(picker));
    // Comparing the whole order matters here: the hand will point at cell 0, which has to be the
    // formal one.
    EXPECT_EQ(Order(picker), (std::vector<A>{A::Formal, A::Casual, A::Inappropriate}));
    TutorialPK& tutorial = *rig.Battle().tutorialPk;
    EXPECT_FALSE(GameplaySceneRig::Shown(tutorial.hand.Get()));
    // The hand comes after a delay: it is hidden when the picker opens and shown 0.55 s later.
    rig.Step(0.55f);
    ASSERT_TRUE(GameplaySceneRig::Shown(tutorial.hand.Get()));
    EXPECT_EQ(tutorial.hand->GetTransform().Position(), picker.pickers[0]->applyBtn->GetTransform().Position());
    EXPECT_EQ(rig.Events("tutorial_progress").size(), 1u);

    // Brings the time since opening to 3.15 s, past the picker's time limit. The tutorial then
    // counts as finished without any choice being scored.
    rig.Step(2.6f);
    EXPECT_FALSE(GameplaySceneRig::Shown(picker));
    EXPECT_TRUE(PlayerPrefsData::TutorialBattleFinished());
    const auto steps = rig.Events("tutorial_progress");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1].parameters.value("tutorial_step", 0), 4);
    EXPECT_TRUE(rig.Events("tutorial_complete").empty()) << "only an apply completes it";
    EXPECT_TRUE(rig.Battle().PlayerScoreTopic().empty());
}

TEST_F(InMatchPopupsTest, AnApplyThroughTheCellRecordsDressesAndLetsTheOpponentAct) {
    PopupPicker& picker = OpenPicker(TopicType::Top);
    // The scene's total may already be above zero, so the gain is measured against the value
    // before the tap.
    const int likes = rig.Find<PanelLiveStream>().TotalTargetLike();
    ASSERT_TRUE(GameplaySceneRig::Tap(Cell(picker, A::Formal).tryOnBtn.Get())) << "the picture acts as the button";
    EXPECT_FALSE(GameplaySceneRig::Shown(picker));
    ASSERT_EQ(rig.Battle().PlayerScoreTopic().size(), 1u);
    EXPECT_EQ(rig.Battle().PlayerScoreTopic()[0].appropriateness, A::Formal);
    EXPECT_GE(rig.Find<PanelLiveStream>().TotalTargetLike(), likes + 18) << "a formal choice brings 20 likes, spread";
    EXPECT_EQ(rig.Events("tutorial_complete").size(), 1u);
    // The opponent answers with a delay, so its score is read 1.1 s after the player's choice.
    rig.Step(1.1f);
    EXPECT_EQ(rig.Battle().OpponentScoreTopic().size(), 1u);
    // The picker's own timer runs out later and changes nothing.
    rig.Step(2.0f);
    EXPECT_EQ(rig.Battle().PlayerScoreTopic().size(), 1u);
}

TEST_F(InMatchPopupsTest, TheHairTopicsFormalCellAsksForAVideoUnlessTheIdolHelps) {
    struct Case {
        bool idolSupport;
        bool video;
    };
    // Both cases run in one scene. Without the idol the formal cell shows the video button and no
    // hand; with the idol it shows the plain button and the hand.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        rig.Battle().applyIdolSupport = c.idolSupport;
        PopupPicker& picker = OpenPicker(TopicType::Hair);
        ItemPicker& formal = Cell(picker, A::Formal);
        EXPECT_EQ(GameplaySceneRig::Shown(formal.adsBtn.Get()), c.video);
        EXPECT_EQ(GameplaySceneRig::Shown(formal.applyBtn.Get()), !c.video);
        EXPECT_EQ(GameplaySceneRig::Shown(formal.idolHand.Get()), c.idolSupport);
        EXPECT_TRUE(GameplaySceneRig::Shown(Cell(picker, A::Casual).applyBtn.Get()));
        EXPECT_FALSE(GameplaySceneRig::Shown(Cell(picker, A::Casual).idolHand.Get()));
        // Placements pile up over the whole life of the rig, so those of the earlier case are
        // dropped before the tap.
        rig.ads.rewardedPlacements.clear();
        // The same tap on the picture serves both cases. With a video due, the fake pays the
        // reward within the tap, so one score is there straight away either way.
        ASSERT_TRUE(GameplaySceneRig::Tap(formal.tryOnBtn.Get()));
        EXPECT_EQ(rig.ads.rewardedPlacements, c.video ? std::vector<std::string>{"video_best_item"} : std::vector<std::string>{});
        EXPECT_EQ(rig.Battle().PlayerScoreTopic().size(), 1u) << "the reward applies the option";
        // Lets the picker's timer and the opponent's answer run out before the choices are reset,
        // so nothing from this case reaches the next one.
        rig.Step(3.5f);
        ConfigGame::topicType = TopicType::None;
        rig.Battle().ResetPlayerChoices();
    }
}

// Checks the rule itself as a static function of option, day, first day and idol, with no scene
// loaded.
TEST(ItemPickerVideoTest, OnlyTheFormalHairFromTheRemoteDayCostsAVideoWithoutTheIdol) {
    const PickerInfo formalHair(A::Formal, {}, "", TopicType::Hair);
    const PickerInfo casualHair(A::Casual, {}, "", TopicType::Hair);
    const PickerInfo formalTop(A::Formal, {}, "", TopicType::Top);
    struct GateCase {
        const PickerInfo* option;
        int day;
        int fromDay;
        bool idol;
        bool video;
    };
    // The first day is included: day 5 with a start at 5 costs a video and day 4 does not. The
    // idol lifts the cost even on day 9, and casual hair or a formal top never has it in these
    // cases. A start of -1 lies below day 1, so the video is due from the beginning.
    const GateCase cases[] = {
        {&formalHair, 5, 5, false, true},  {&formalHair, 4, 5, false, false}, {&formalHair, 9, 5, true, false},
        {&casualHair, 9, 5, false, false}, {&formalTop, 9, 5, false, false},  {&formalHair, 1, -1, false, true},
    };
    for (const GateCase& c : cases) {
        EXPECT_EQ(ItemPicker::NeedsVideo(*c.option, c.day, c.fromDay, c.idol), c.video)
            << EnumName(c.option->topicType) << " " << EnumName(c.option->appropriateness) << " day " << c.day;
    }
    EXPECT_STREQ(ItemPicker::VideoPlacement, "video_best_item");
}

TEST_F(InMatchPopupsTest, TheHairTopicsFormalCellIsFreeBeforeTheRemoteDay) {
    // The start-up controller holds the remote day; it is not started here.
    auto& main = rig.engine.CreateObject("RemoteDay").AddComponent<MainController>();
    // The component is disabled before any frame runs, so it only carries the number set on the
    // next line.
    main.SetEnabled(false);
    main.LevelShowVideoAdBattle = 4;
    // Day 3 comes before the remote day 4, so the formal hair is free. The second half moves to
    // day 4 and expects the video.
    PlayerPrefsData::SetPK_DayNo(3);
    PopupPicker& picker = OpenPicker(TopicType::Hair);
    EXPECT_FALSE(GameplaySceneRig::Shown(Cell(picker, A::Formal).adsBtn.Get()));
    EXPECT_TRUE(GameplaySceneRig::Shown(Cell(picker, A::Formal).applyBtn.Get()));
    // The first picker has to time out before the same topic is opened again, and the topic and
    // choices are cleared so that the second opening starts afresh.
    rig.Step(3.5f);
    ConfigGame::topicType = TopicType::None;
    rig.Battle().ResetPlayerChoices();
    PlayerPrefsData::SetPK_DayNo(4);
    OpenPicker(TopicType::Hair);
    EXPECT_TRUE(GameplaySceneRig::Shown(Cell(picker, A::Formal).adsBtn.Get())) << "from the remote day on";
}

TEST_F(InMatchPopupsTest, ANewPickerIsNotHiddenByTheEarlierPickersTimer) {
    PopupPicker& picker = OpenPicker(TopicType::Top);
    // The second picker opens 2.0 s into the first. After another 1.5 s the first timer would be
    // at 3.5 s and have closed the popup, while the second is only halfway. At 3.1 s the second
    // closes it.
    rig.Step(2.0f);
    OpenPicker(TopicType::Bottom);
    rig.Step(1.5f);
    EXPECT_TRUE(GameplaySceneRig::Shown(picker)) << "the earlier fill was stopped without its completion";
    rig.Step(1.6f);
    EXPECT_FALSE(GameplaySceneRig::Shown(picker));
}

TEST_F(InMatchPopupsTest, CellsWithoutAnOptionStayOutOfThePicker) {
    PopupPicker& picker = rig.Find<PopupPicker>();
    // Setup is called directly with hand-made options, so the count of options can differ from the
    // three cells checked here.
    std::vector<PickerInfo> two{PickerInfo(A::Formal, {}, "Top/A", TopicType::Top),
                                PickerInfo(A::Casual, {}, "Top/B", TopicType::Top)};
    picker.Setup(two);
    EXPECT_TRUE(picker.pickers[0]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(picker.pickers[1]->GetGameObject().ActiveSelf());
    // With two options for three cells, the last cell is switched off rather than left showing old
    // content.
    EXPECT_FALSE(picker.pickers[2]->GetGameObject().ActiveSelf());
    // The option without a preview is added last yet ends up in cell 0, so Setup reorders the
    // options and does not simply fill the cells in turn.
    std::vector<PickerInfo> three{two[0], two[1], PickerInfo(A::Inappropriate, {}, "", TopicType::Top)};
    picker.Setup(three);
    EXPECT_TRUE(picker.pickers[2]->GetGameObject().ActiveSelf()) << "a later topic brings the cell back";
    EXPECT_EQ(picker.pickers[0]->appropriateness, A::Inappropriate) << "the option without a preview comes first";
}

TEST_F(InMatchPopupsTest, TheSpecialItemsLikesComeAtTheTapAndALateRewardJudgesNoSecondTime) {
    // Holding the reward separates what the tap itself does from what the finished video does.
    rig.ads.holdRewards = true;
    auto& special = rig.Find<PopupSpecialItem>();
    const SpecialPosition item{false, EquipmentType::Bag, "BagPreview", "Bag/Bag03"};
    special.ShowPopupSpecialItem(item);
    const int likes = rig.Find<PanelLiveStream>().TotalTargetLike();
    ASSERT_TRUE(GameplaySceneRig::Tap(special.applyButton.Get()));
    EXPECT_GE(rig.Find<PanelLiveStream>().TotalTargetLike(), likes + 18) << "20 likes, spread, without the video";
    EXPECT_EQ(rig.ads.rewardedPlacements, std::vector<std::string>{"video_special_item"});
    // The popup closes by itself after about three seconds with the video still unpaid. The battle
    // is judged then, without the special item.
    rig.Step(3.1f);
    EXPECT_FALSE(GameplaySceneRig::Shown(special));
    EXPECT_EQ(rig.LogCount("Score: "), 1);
    EXPECT_FALSE(rig.Battle().applySpecial);

    // The late reward still puts the bag on and raises the maximum score a second time, but it
    // must not judge again. The two log texts differ in the case of the "s", so the count for
    // "Score: " leaves the "Max score: " entries out.
    rig.ads.EarnAll();
    EXPECT_TRUE(rig.Battle().applySpecial);
    EXPECT_EQ(rig.Battle().CurrentEquips[EquipmentType::Bag], "Bag/Bag03");
    EXPECT_EQ(rig.LogCount("Score: "), 1) << "judged once";
    EXPECT_EQ(rig.LogCount("Max score: "), 2);
}

TEST_F(InMatchPopupsTest, TheIdolCallStartsTheWalkWhetherAcceptedOrDeclined) {
    struct Case {
        bool accept;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        // Each answer needs a battle whose walk has not begun, so every case loads its own rig
        // instead of using the one from SetUp.
        GameplaySceneRig fresh;
        fresh.Load();
        auto& call = fresh.Find<PopupIdolCalling>();
        fresh.Ui().ShowPopupIdolCalling();
        fresh.Step(0.05f);
        ASSERT_TRUE(GameplaySceneRig::Shown(call));
        EXPECT_TRUE(fresh.Ui().canvasBackground->ActiveSelf());
        EXPECT_EQ(call.themeTMP->Text(), EnumName(ConfigGame::themeItemType));
        // The caller's name is drawn from the bot names, so the test asks for membership and not
        // for one name.
        const auto& bots = AssetsManager::Instance().botsName;
        EXPECT_NE(std::find(bots.begin(), bots.end(), call.nameTMP->Text()), bots.end());
        ASSERT_TRUE(GameplaySceneRig::Tap(c.accept ? call.adsButton.Get() : call.closeButton.Get()));
        EXPECT_FALSE(GameplaySceneRig::Shown(call));
        EXPECT_FALSE(fresh.Ui().canvasBackground->ActiveSelf());
        EXPECT_EQ(fresh.Battle().applyIdolSupport, c.accept);
        // Accepting asks for one rewarded video and declining for none, but the closing placement
        // comes last in both cases.
        EXPECT_EQ(fresh.ads.rewardedPlacements.size(), c.accept ? 1u : 0u);
        EXPECT_EQ(fresh.ads.placements.back(), "inter_idol_close");
        EXPECT_TRUE(GameplaySceneRig::Shown(*fresh.Ui().settingsButton)) << "the live panel and its button come";
        // The walk begins a moment after the popup closes, so the doll is looked for 1.2 s later.
        fresh.Step(1.2f);
        EXPECT_TRUE(GameplaySceneRig::Shown(*fresh.Battle().dollPlayer)) << "the walk started";
    }
}

TEST_F(InMatchPopupsTest, TheThemeBannerGrowsInAndItsChangeButtonChangesTheThemeOnce) {
    auto& banner = rig.Find<PopupShowBannerCity>();
    // Stops 0.05 s short of the delay of 2.5 s; the next step of 0.1 s crosses it.
    rig.Step(2.45f);
    EXPECT_FALSE(GameplaySceneRig::Shown(banner));
    rig.Step(0.1f);
    ASSERT_TRUE(GameplaySceneRig::Shown(banner)) << "2.5 s into the battle";
    // The popup is already shown while its banner still has scale 0. After 0.65 s more the scale
    // is near 1, with a tolerance because the growth may not have settled exactly.
    EXPECT_EQ(banner.banner->GetTransform().LocalScale().x, 0.0f);
    EXPECT_EQ(rig.Checkpoints().back(), "show_city_banner_screen");
    rig.Step(0.65f);
    EXPECT_NEAR(banner.banner->GetTransform().LocalScale().x, 1.0f, 0.06f);
    ASSERT_TRUE(GameplaySceneRig::Tap(banner.changeBtn.Get()));
    EXPECT_TRUE(rig.Battle().changeTheme);
    EXPECT_EQ(rig.ads.rewardedPlacements, std::vector<std::string>{"video_change_theme"});
    // The button goes away after its one use, which is what limits the theme to a single change.
    EXPECT_FALSE(GameplaySceneRig::Shown(banner.changeBtn.Get()));
    EXPECT_EQ(banner.textMesh->Text(), EnumName(ConfigGame::themeItemType));
    rig.Ui().HideBannerCity();
    EXPECT_FALSE(GameplaySceneRig::Shown(banner));
}

TEST_F(InMatchPopupsTest, LeavingTheSceneMidPopupLeavesNothingToRunLater) {
    // Both taps below leave a reward pending, one for the special item and one for the end screen.
    // They are paid only after their popups are gone with the scene.
    rig.ads.holdRewards = true;
    OpenPicker(TopicType::Top);
    rig.Find<PopupSpecialItem>().ShowPopupSpecialItem({false, EquipmentType::Bag, "BagPreview", "Bag/Bag03"});
    ASSERT_TRUE(GameplaySceneRig::Tap(rig.Find<PopupSpecialItem>().applyButton.Get()));
    auto& endGame = rig.Find<PopupEndGame>();
    endGame.ShowEndGamePopup(true);
    ASSERT_TRUE(GameplaySceneRig::Tap(endGame.getRewardBtn.Get()));
    // Read after the reward is asked for but before it is paid, so any coins added by the late
    // callback would show.
    const int coins = ResourcesManager::Coin();
    rig.engine.Scenes().LoadScene("Main");
    rig.ads.EarnAll();
    // Long enough to pass the picker's and the special item's timers of about three seconds, in
    // case either still ran after the scene change.
    rig.Step(5.0f);
    EXPECT_EQ(GamePlayManager::Instance(), nullptr);
    EXPECT_EQ(ResourcesManager::Coin(), coins) << "the reward of a gone battle pays nothing";
    // A callback that touched a destroyed object would surface as a logged exception, so the log
    // is checked as well as the coins.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "Exception"), 0);
}

}  // namespace
