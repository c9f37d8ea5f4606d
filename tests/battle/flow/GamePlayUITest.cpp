/*
 * Drives GamePlayUI through a rig of fake screens, dolls, adverts and a stepped clock, and checks
 * which screen opens, when, and with what values. rig.Load() sets the battle up, and the timed
 * steps that follow count from there. Calls on rig.ui lead to counters and lists on the fakes,
 * while sounds and analytics events are read back through the rig. Stored upgrades come from
 * PlayerPrefsData, so the tests that depend on them set them first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/content/AssetsManager.h"
#include "foundation/core/EventDispatcher.h"
#include "foundation/save/PlayerPrefsData.h"
#include "tests/battle/flow/BattleFlowRig.h"

namespace {

class GamePlayUITest : public ::testing::Test {
protected:
    // The sixteen screens that Setup must activate and hide. The pointers refer to members of rig
    // and are valid as long as the fixture. The opponent search screen is not among them, since it
    // stays up until loading ends.
    std::vector<FakeScreen*> AllScreens() {
        return {&rig.picker,      &rig.panel,          &rig.score,      &rig.makePerfect,   &rig.specialItem,
                &rig.poseSelector, &rig.attackSelector, &rig.endGame,    &rig.heartProcess,  &rig.unlockNewCity,
                &rig.unlockRank,  &rig.bannerCity,     &rig.idolCalling, &rig.rewardRanking, &rig.unlockNewTheme,
                &rig.rankProcess};
    }

    BattleFlowRig rig;
};

TEST_F(GamePlayUITest, SetupActivatesAndHidesEverySixteenScreensAndDropsEarlierBattlesListeners) {
    int earlier = 0;
    // Registered before Load, so it stands for a listener left by an earlier battle. Setup must
    // drop it, or an event in this battle would still reach the old one.
    EventDispatcher::Instance().RegisterListener(EventID::HidePoseSelector, [&earlier](const std::any&) { ++earlier; });
    rig.Load();
    for (FakeScreen* screen : AllScreens()) {
        // The final state is inactive, so the counters are needed to show that each screen was
        // first activated once and then hidden once.
        EXPECT_EQ(screen->actives, 1);
        EXPECT_EQ(screen->hideViews, 1);
        EXPECT_FALSE(screen->active);
    }
    EXPECT_FALSE(rig.canvasBackground->ActiveSelf());
    EXPECT_FALSE(rig.settingsButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(rig.ui->LevelManager(), rig.level);
    EventDispatcher::Instance().PostEvent(EventID::HidePoseSelector);
    EXPECT_EQ(earlier, 0);
    // An inactive canvas is turned on.
    rig.canvas->SetActive(false);
    rig.ui->Setup();
    EXPECT_TRUE(rig.canvas->ActiveSelf());
}

// Loading is due at 2.0 s and the banner at 2.5 s. The steps stop at 1.95, 2.05 and 2.55 s, just
// before or after each moment, so a wrong delay shows up.
TEST_F(GamePlayUITest, LoadingEndsAfterTwoSecondsAndTheThemeBannerFollowsHalfASecondLater) {
    rig.Load();
    rig.Step(1.95f);
    EXPECT_EQ(rig.findOpponent.hides, 0);
    EXPECT_TRUE(rig.Events("loading_end").empty());
    rig.Step(0.1f);
    EXPECT_EQ(rig.findOpponent.hides, 1);
    EXPECT_EQ(rig.Events("loading_end").size(), 1u);
    EXPECT_TRUE(rig.bannerCity.shows.empty());
    rig.Step(0.5f);
    EXPECT_EQ(rig.bannerCity.shows, std::vector<bool>{false});
}

TEST_F(GamePlayUITest, TheSettingsButtonOpensTheSettingsPopupWhichHoldsTheBattleStill) {
    rig.Load();
    rig.ui->ShowPanelLiveStream();
    rig.settingsButton->Click();
    EXPECT_EQ(rig.Sounds().front(), "Click_sfx");
    EXPECT_TRUE(rig.settingsPopup->GetGameObject().ActiveSelf());
    // The settings popup opens without raising the dimmer that the battle screens share.
    EXPECT_FALSE(rig.canvasBackground->ActiveSelf());
    // The loading end and the theme banner wait with the rest of the battle.
    rig.Step(5.0f);
    EXPECT_TRUE(rig.bannerCity.shows.empty());
    EXPECT_EQ(rig.findOpponent.hides, 0);
    rig.ui->DisableSettingButton();
    EXPECT_FALSE(rig.settingsButton->GetGameObject().ActiveSelf());
}

TEST_F(GamePlayUITest, TheDimmerIsOneForAllScreens) {
    rig.Load();
    rig.ui->ActiveCanvasBackground();
    EXPECT_TRUE(rig.canvasBackground->ActiveSelf());
    rig.ui->InactiveCanvasBackground();
    EXPECT_FALSE(rig.canvasBackground->ActiveSelf());
}

TEST_F(GamePlayUITest, HeartsAreTheLikesRaisedByTheHeartUpgradeAndTruncated) {
    rig.Load();
    struct Case {
        int level;
        int likes;
        int hearts;
    };
    for (const Case c : {Case{0, 100, 101}, Case{1, 100, 101}, Case{1, 99, 99}, Case{50, 150, 225},
                         Case{20, 55, 66}, Case{1, 0, 0}}) {
        PlayerPrefsData::SetHeartPercentAdditionalLevel(c.level);
        rig.panel.currentLike = c.likes;
        EXPECT_EQ(rig.ui->CalculateHeart(), c.hearts) << c.level << " " << c.likes;
    }
    PlayerPrefsData::SetHeartPercentAdditionalLevel(50);
    rig.panel.currentLike = 10;
    // The popup gets the calculated hearts, 10 * 1.5 = 15, and not the raw likes.
    rig.ui->ShowPopupHeartProcess();
    EXPECT_EQ(rig.heartProcess.shows, std::vector<bool>{false});
    EXPECT_EQ(rig.heartProcess.hearts, std::vector<int>{15});
}

// 2,000,000,000 likes with an upgrade of that size go far beyond an int, so the result stops at
// the largest int. The exp for the largest upgrade count has to stay positive, where a wrapped sum
// would turn negative.
TEST_F(GamePlayUITest, HugeStoredUpgradesGiveTheLargestNumbersInsteadOfOverflowing) {
    rig.Load();
    PlayerPrefsData::SetHeartPercentAdditionalLevel(2000000000);
    rig.panel.currentLike = 2000000000;
    EXPECT_EQ(rig.ui->CalculateHeart(), std::numeric_limits<int>::max());
    PlayerPrefsData::SetUpgradeBodyCount(std::numeric_limits<int>::max());
    EXPECT_GT(GamePlayUI::CalculateExp(), 0);
}

// The sum is truncated, not rounded: 25 gives 2.5 + 10 = 12.5 and so 12, while 9 gives 10.9 and so
// 10. CalculateExp is static and reads only the stored count, so it works before Load.
TEST_F(GamePlayUITest, ExpIsATenthOfTheBodyUpgradesPlusTenTruncated) {
    for (const auto& [count, exp] : {std::pair{25, 12}, std::pair{0, 10}, std::pair{9, 10}, std::pair{10, 11}}) {
        PlayerPrefsData::SetUpgradeBodyCount(count);
        EXPECT_EQ(GamePlayUI::CalculateExp(), exp) << count;
    }
    rig.Load();
    PlayerPrefsData::SetUpgradeBodyCount(25);
    rig.ui->ShowPopupUnlockRank(true);
    rig.ui->ShowPopupUnlockRank(false);
    // Both calls show the screen in the same way, but just one of them hands over exp, so the list
    // holds a single 12.
    EXPECT_EQ(rig.unlockRank.shows, (std::vector<bool>{true, true}));
    EXPECT_EQ(rig.unlockRank.exps, std::vector<int>{12});
}

TEST_F(GamePlayUITest, ThePoseSelectorFollowsItsInterstitialAndAnAppliedPoseTakesTheBonus) {
    rig.Load();
    // Holding the advert open separates asking for it from its closing. The selector and its sound
    // must wait for the close.
    rig.ads.hold = true;
    rig.ui->ShowPopupPoseSelector();
    EXPECT_EQ(rig.ads.placements, std::vector<std::string>{"inter_pk_pose"});
    EXPECT_TRUE(rig.poseSelector.shows.empty());
    rig.ads.CloseAll();
    EXPECT_EQ(rig.Sounds().back(), "Point_sfx");
    EXPECT_EQ(rig.poseSelector.shows, std::vector<bool>{false});
    const auto& poses = AssetsManager::Instance().posesData.poses;
    ASSERT_EQ(rig.poseSelector.entries.size(), poses.size());
    for (std::size_t i = 0; i < poses.size(); ++i) {
        EXPECT_EQ(rig.poseSelector.entries[i].avatar, poses[i].sprite);
        EXPECT_EQ(rig.poseSelector.entries[i].sfxName, poses[i].sfxName);
    }
    // Entries keep the order of the poses data, and the event reports the index counted from 0, so
    // entry 2 is logged as 2 while the sprite it applies is Pose3.
    rig.poseSelector.entries[2].applyAction();
    const auto events = rig.Events("pk_pose");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].parameters["pose_number"], 2);
    EXPECT_TRUE(rig.battle->IsUsingPose());
    EXPECT_TRUE(rig.player.Has("SetPose Pose/Pose3"));
    EXPECT_EQ(rig.poseSelector.hides, 1);
}

// Applying an attack plays it, queues the looping dance behind it and ends the battle as a win
// without consulting the marks. The end starts when the animation's 1.2 s are over, and the end
// popup follows about a second later.
TEST_F(GamePlayUITest, AnAppliedAttackEndsTheBattleAsAWinAfterTheAnimation) {
    rig.Load();
    rig.player.durations["Action/PunchR"] = 1.2f;
    rig.ui->ShowPopupAttackSelector();
    EXPECT_EQ(rig.Sounds().back(), "Point_sfx");
    EXPECT_EQ(rig.attackSelector.shows, std::vector<bool>{false});
    ASSERT_EQ(rig.attackSelector.entries.size(), 2u);
    EXPECT_EQ(rig.attackSelector.entries[1].avatar, "PunchPic");
    rig.attackSelector.entries[1].applyAction();
    const auto events = rig.Events("pk_hit");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].parameters["pose_number"], 1);
    const auto sounds = rig.Sounds();
    // Only the last two sounds are compared, because earlier steps have already played others. The
    // attack's own sound comes before the click.
    EXPECT_EQ(std::vector<std::string>(sounds.end() - 2, sounds.end()), (std::vector<std::string>{"Punch_sfx", "Click_sfx"}));
    EXPECT_TRUE(rig.player.Has("SetAttack Action/PunchR"));
    EXPECT_TRUE(rig.player.Has("AddAnimation Dance 0 loop"));
    EXPECT_EQ(rig.attackSelector.hides, 1);
    // At 1.15 s the punch is still running; the next step reaches 1.25 s, past its end.
    rig.Step(1.15f);
    EXPECT_FALSE(rig.ui->IsShowPopupEndGame());
    rig.Step(0.1f);
    EXPECT_TRUE(rig.ui->IsShowPopupEndGame());
    EXPECT_TRUE(rig.rival.Has("InActive"));
    rig.Step(1.05f);
    EXPECT_EQ(rig.endGame.ends, std::vector<bool>{true});
}

TEST_F(GamePlayUITest, TheEndPopupWaitsForItsInterstitialAndOpensOnce) {
    rig.Load();
    rig.ads.hold = true;
    rig.ui->ShowPopupEndGame(false);
    // The second call comes while the first is pending and must change nothing. Had it counted,
    // the rival would have received InActive, as it does on a win, and the popup would report
    // true.
    rig.ui->ShowPopupEndGame(true);
    EXPECT_FALSE(rig.rival.Has("InActive"));
    // The advert is due 1 s after the call, so 0.95 s is too early and 1.05 s is late enough.
    rig.Step(0.95f);
    EXPECT_TRUE(rig.ads.placements.empty());
    rig.Step(0.1f);
    EXPECT_EQ(rig.ads.placements, std::vector<std::string>{"inter_pk_end"});
    EXPECT_TRUE(rig.likeEmoji->ActiveSelf());
    // Everything that follows hangs on the advert closing: the like emoji goes off, the live
    // stream panel hides and the popup opens with the first call's result.
    rig.ads.CloseAll();
    EXPECT_FALSE(rig.likeEmoji->ActiveSelf());
    EXPECT_EQ(rig.panel.hides, 1);
    EXPECT_EQ(rig.endGame.ends, std::vector<bool>{false});
}

TEST_F(GamePlayUITest, TheIdolCallWaitsForTheThemeBannerAndShowsWithTheDimmer) {
    rig.Load();
    // Goes past 2.5 s so that the theme banner is up. The idol call then waits for the banner to
    // be hidden, not for a fixed time, and shows one frame after that.
    rig.Step(2.6f);
    rig.ui->ShowPopupIdolCalling();
    rig.Step(1.0f);
    EXPECT_TRUE(rig.idolCalling.shows.empty());
    rig.ui->HideBannerCity();
    rig.engine.StepFrames(1);
    EXPECT_EQ(rig.idolCalling.shows, std::vector<bool>{true});
}

TEST_F(GamePlayUITest, EachScreenOperationReachesItsScreen) {
    rig.Load();
    rig.ui->ShowPopupUnlockNewCity();
    rig.ui->ShowPopupRewardRanking();
    rig.ui->ShowPopupUnlockNewTheme();
    rig.ui->ShowPopupRankProcess();
    rig.ui->ShowPopupMakePerfect();
    rig.ui->ShowPopupSpecialItem(rig.level->SpecialFormal);
    EXPECT_EQ(rig.unlockNewCity.shows, std::vector<bool>{false});
    EXPECT_EQ(rig.rewardRanking.shows, std::vector<bool>{true});
    EXPECT_EQ(rig.unlockNewTheme.shows, std::vector<bool>{true});
    EXPECT_EQ(rig.rankProcess.shows, std::vector<bool>{true});
    EXPECT_EQ(rig.makePerfect.opens, 1);
    EXPECT_EQ(rig.specialItem.offers.size(), 1u);
    rig.ui->HidePopupRewardRanking();
    rig.ui->HidePopupUnlockNewTheme();
    rig.ui->HidePopupRankProcess();
    // Despite its name, this call hides the rank unlock screen, as the check on its hide count
    // below shows.
    rig.ui->PopupUnlockRank();
    rig.ui->HidePopupIdolCalling();
    rig.ui->HideScore();
    // The fakes have different types, and a braced list in a range-based for needs one common
    // element type, hence the casts to the base pointer.
    for (FakeScreen* screen : {static_cast<FakeScreen*>(&rig.rewardRanking), static_cast<FakeScreen*>(&rig.unlockNewTheme),
                               static_cast<FakeScreen*>(&rig.rankProcess), static_cast<FakeScreen*>(&rig.unlockRank),
                               static_cast<FakeScreen*>(&rig.idolCalling), static_cast<FakeScreen*>(&rig.score)}) {
        EXPECT_EQ(screen->hides, 1);
    }
}

}  // namespace
