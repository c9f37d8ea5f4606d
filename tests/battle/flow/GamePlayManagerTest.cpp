/*
 * Plays whole battles through BattleFlowRig and checks the order and timing of what follows:
 * fly-over, catwalk, judges, both dolls' posing and marks, end popup and the ways out of the
 * scene. WalkTheCatwalk brings a battle to the end of the four topics, and WalkTo(TargetZ) then
 * starts the ending that most tests examine. Time moves only when a test steps it, so the steps
 * are chosen to fall just before or just after an expected event. Stored poses, attacks and the
 * day number have to be set before the part of the battle that uses them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/flow/IDollHost.h"
#include "engine/core/Time.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/content/ConfigGame.h"
#include "foundation/core/EventDispatcher.h"
#include "foundation/save/PlayerPrefsData.h"
#include "tests/battle/flow/BattleFlowRig.h"

using A = Appropriateness;

namespace {

class GamePlayManagerTest : public ::testing::Test {
protected:
    // The picker's apply of the option of that appropriateness, as the outfit picker does it.
    void Apply(TopicType topic, A appropriateness) {
        // A failed ASSERT leaves only this helper and not the test that called it, so later
        // failures in the same test may just follow from this one.
        ASSERT_FALSE(rig.picker.setups.empty());
        // The latest set-up is the picker that is open now; earlier topics' options stay in the
        // list before it.
        const auto& options = rig.picker.setups.back();
        const auto option = std::ranges::find(options, appropriateness, &PickerInfo::appropriateness);
        ASSERT_NE(option, options.end());
        rig.battle->AddPlayerScore(topic, appropriateness);
        for (const SuitSet& suit : option->suits) rig.battle->PlayerEquip(suit);
        rig.ui->HidePopupPicker();
        // Lets the opponent dress for the same topic; without it the opponent would get no piece
        // in answer to the player's.
        rig.ui->AIEquip();
    }

    // Set-up, fly-over and the walk start, then every topic with the player's choice (none: the
    // picker runs out), the opponent dressing 2.1 s after each.
    void WalkTheCatwalk(std::optional<A> choice, bool specialMode = false) {
        rig.Load();
        // The theme decides it; the battles here say which they play.
        rig.battle->isSpecialMode = specialMode;
        rig.Step(2.6f);
        rig.EndFlyOver();
        rig.Step(0.2f);
        // Must run parallel to TopicZ: the topic that is scored has to be the one whose picker the
        // walk has just opened.
        const TopicType topics[4] = {TopicType::Top, TopicType::Bottom, TopicType::Hair, TopicType::Shoe};
        for (int i = 0; i < 4; ++i) {
            rig.WalkTo(BattleFlowRig::TopicZ[i]);
            if (choice) Apply(topics[i], *choice);
            // Longer than the opponent's 2.1 s, so that its piece is on before the walk reaches
            // the next topic.
            rig.Step(3.0f);
        }
    }

    BattleFlowRig rig;
};

TEST_F(GamePlayManagerTest, SettingUpInitialisesAndHidesTheDollsStartsTheMusicAndRegistersTheBattle) {
    EXPECT_EQ(GamePlayManager::Instance(), nullptr);
    // A topic left over from an earlier battle, which setting up has to clear.
    ConfigGame::topicType = TopicType::Hair;
    rig.Load();
    EXPECT_EQ(GamePlayManager::Instance(), rig.battle);
    EXPECT_EQ(IDollHost::Current(), rig.battle);
    EXPECT_EQ(ConfigGame::topicType, TopicType::None);
    EXPECT_EQ(rig.player.calls, (std::vector<std::string>{"Init", "Setup"}));
    ASSERT_EQ(rig.Musics().size(), 1u);
    // The track may be any one of the battle's list, so the test checks membership and not a name.
    EXPECT_TRUE(std::ranges::count(rig.battle->MusicsName(), rig.Musics()[0]) == 1);
    EXPECT_FALSE(rig.battle->applySpecial);
    EXPECT_FALSE(rig.battle->applyIdolSupport);
}


TEST_F(GamePlayManagerTest, TheWalkStartsAfterTheFlyOverOnceTheThemeBannerIsGone) {
    rig.Load();
    rig.Step(2.6f);
    ASSERT_TRUE(rig.bannerCity.active);
    // The banner still up: the walk waits frame by frame.
    rig.battle->StartWaitForIdolCalling();
    rig.Step(1.0f);
    EXPECT_FALSE(rig.player.Has("Active"));
    rig.ui->HideBannerCity();
    EXPECT_EQ(rig.bannerCity.changeButtonHides, 1);
    rig.engine.StepFrames(1);
    rig.Step(0.1f);
    // The banner has gone, but the walk does not start at once: a short delay still runs and ends
    // within the next two frames.
    EXPECT_FALSE(rig.player.Has("Active"));
    rig.engine.StepFrames(2);
    EXPECT_TRUE(rig.player.Has("Active"));
    EXPECT_EQ(rig.panel.shows, std::vector<bool>{false});
    EXPECT_TRUE(rig.settingsButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(rig.idolCalling.shows.empty());
}

// One battle per case: one engine at a time.
TEST(GamePlayManagerIdolTest, TheIdolCallComesOnlyOnAnEvenDayAboveTheConfiguredDayWhenEnabled) {
    struct Case {
        int day;
        bool enabled;
        int level;
        bool idol;
    };
    // The call needs the switch on, an even day and a day above the level. Day 4 with level 2
    // passes, day 5 is odd, day 2 is not above 2, and day 0 passes only because the level is -1.
    for (const Case c : {Case{4, true, 2, true}, Case{5, true, 2, false}, Case{2, true, 2, false},
                         Case{4, false, 2, false}, Case{0, true, -1, true}}) {
        BattleFlowRig other;
        other.UseConfig(c.enabled, c.level);
        PlayerPrefsData::SetPK_DayNo(c.day);
        other.Load();
        other.EndFlyOver();
        other.Step(0.3f);
        EXPECT_EQ(other.battle->GetBoolShowIdol(), c.idol) << c.day;
        EXPECT_EQ(other.idolCalling.shows, c.idol ? std::vector<bool>{true} : std::vector<bool>{}) << c.day;
        // An idol call takes the place of the immediate walk start, so the player stays inactive
        // and the panel unshown.
        EXPECT_EQ(other.player.Has("Active"), !c.idol) << c.day;
        EXPECT_EQ(other.panel.shows.empty(), c.idol) << c.day;
    }
}

TEST_F(GamePlayManagerTest, APickerFreezesTheDollsAndAnApplyEquipsEachPieceWithItsEffectAndUnfreezes) {
    WalkTheCatwalk(std::nullopt);
    rig.player.calls.clear();
    rig.battle->FreezeDoll(3.0f, TopicType::Hair);
    EXPECT_EQ(rig.player.calls, std::vector<std::string>{"Freeze 3 Hair"});
    rig.player.calls.clear();
    rig.battle->PlayerEquip(SuitSet("Hair/Street1Hair", EquipmentType::Hair));
    // Every piece put on ends the freeze, so an option with two pieces unfreezes the doll twice.
    EXPECT_EQ(rig.player.calls, (std::vector<std::string>{"Equip Hair/Street1Hair Hair fx", "UnFreeze None"}));
}

TEST_F(GamePlayManagerTest, AFormalWalkWithoutPoseOrAttackIsJudgedWonAndEndsInTheWinPopup) {
    WalkTheCatwalk(A::Formal);
    ASSERT_EQ(rig.picker.setups.size(), 4u);
    EXPECT_EQ(rig.battle->PlayerScoreTopic().size(), 4u);
    EXPECT_EQ(rig.battle->OpponentScoreTopic().size(), 4u);
    EXPECT_EQ(rig.rival.equips.size(), 4u);
    // Five from four options means that one option holds two pieces, as hair with its hat does.
    EXPECT_EQ(rig.player.Count("UnFreeze None"), 5);  // one per piece of the four options

    // Cleared so that the first entry is the first thing the arrival causes.
    rig.player.calls.clear();
    rig.WalkTo(BattleFlowRig::TargetZ);
    EXPECT_EQ(rig.player.calls.front(), "StopAll");
    // Brackets the judging between 0.45 s and 0.55 s after the arrival.
    rig.Step(0.45f);
    EXPECT_FALSE(rig.battle->IsJudged());
    rig.Step(0.1f);
    // No pose stored: the emoji shows and hides at once and the judges run.
    EXPECT_TRUE(rig.player.Has("ShowEmoji"));
    EXPECT_TRUE(rig.player.Has("HideEmoji"));
    EXPECT_FALSE(std::ranges::any_of(rig.player.calls, [](const std::string& c) { return c.starts_with("SetPose"); }));
    EXPECT_TRUE(rig.battle->IsJudged());
    EXPECT_TRUE(rig.battle->IsWin());

    // 1 s after the bus posting the opponent's pose timeline starts.
    rig.Step(1.0f);
    EXPECT_TRUE(rig.rival.Has("PlayAnimation Idle 0 loop"));
    rig.Step(1.5f);
    EXPECT_TRUE(rig.rival.Has("ShowEmoji"));
    EXPECT_TRUE(std::ranges::any_of(rig.rival.calls, [](const std::string& c) { return c.starts_with("SetPose Pose/"); }));
    // The opponent's part takes 3 s from its Idle to its judging walk: 1.5 s in the step before
    // and 1.5 s here.
    rig.Step(1.5f);
    EXPECT_TRUE(rig.rival.Has("OnPosing OpponentTargetPoint"));
    EXPECT_TRUE(rig.battle->IsOpponentPosing());
    EXPECT_TRUE(rig.centre->movingX);
    ASSERT_EQ(rig.score.shown.size(), 1u);
    // The totals are compared, so the order in which the opponent's three marks are shown is left
    // open.
    EXPECT_EQ(rig.score.shown[0][0] + rig.score.shown[0][1] + rig.score.shown[0][2],
              rig.battle->opponentScoreGroup.firstScore + rig.battle->opponentScoreGroup.secondScore +
                  rig.battle->opponentScoreGroup.thirdScore);

    // The marks show 2 s, then the player walks 1 s later.
    rig.Step(2.0f);
    EXPECT_FALSE(rig.centre->movingX);
    EXPECT_FALSE(rig.player.Has("OnPosing PlayerTargetPoint"));
    rig.Step(1.05f);
    EXPECT_TRUE(rig.player.Has("OnPosing PlayerTargetPoint"));
    ASSERT_EQ(rig.score.shown.size(), 2u);
    // Four formal choices give the player full marks from all three judges.
    EXPECT_EQ(rig.score.shown[1], (std::vector<int>{10, 10, 10}));
    // The opponent's marks first, then the player's, each said to be whose they are.
    EXPECT_EQ(rig.score.whose, (std::vector<bool>{false, true}));

    rig.Step(2.0f);
    EXPECT_TRUE(rig.battle->IsEndGame());
    EXPECT_TRUE(rig.player.Has("Judge"));
    EXPECT_TRUE(rig.rival.Has("Judge"));
    rig.Step(0.25f);
    EXPECT_TRUE(rig.player.Has("PlayAnimation Dance 0 loop"));
    EXPECT_TRUE(rig.rival.Has("InActive"));
    // The dance has begun, but the popup waits about 1 s longer, behind the closing interstitial.
    EXPECT_TRUE(rig.endGame.ends.empty());
    rig.Step(1.0f);
    EXPECT_EQ(rig.ads.placements.back(), "inter_pk_end");
    EXPECT_EQ(rig.endGame.ends, std::vector<bool>{true});
    EXPECT_FALSE(rig.likeEmoji->ActiveSelf());
    EXPECT_EQ(rig.panel.hides, 1);
}

TEST_F(GamePlayManagerTest, AWalkWithoutChoicesIsLostTheOpponentGoesAndThePlayerCries) {
    WalkTheCatwalk(std::nullopt);
    rig.WalkTo(BattleFlowRig::TargetZ);
    rig.Step(0.6f);
    ASSERT_TRUE(rig.battle->IsJudged());
    EXPECT_FALSE(rig.battle->IsWin());
    // The ending from the judging on: 1 s to the opponent's start, 3 s of its timeline, 2 s of its
    // marks, 1 s of waiting, 2 s of the player's marks and 0.25 s to pass the end. The other tests
    // use the same sums.
    rig.Step(1.0f + 3.0f + 2.0f + 1.0f + 2.0f + 0.25f);
    ASSERT_TRUE(rig.battle->IsEndGame());
    // The opponent is gone at once, before the end popup's delay runs out.
    EXPECT_TRUE(rig.rival.Has("SetDollActive off"));
    EXPECT_FALSE(rig.rival.Has("InActive"));
    EXPECT_TRUE(rig.player.Has("PlayAnimation Cry 0 loop"));
    EXPECT_EQ(rig.Sounds().back(), "Crying_sfx");
    EXPECT_TRUE(rig.endGame.ends.empty());
    rig.Step(1.0f);
    EXPECT_EQ(rig.endGame.ends, std::vector<bool>{false});
    // Its hit event does nothing on a loss.
    rig.battle->Hit();
    EXPECT_EQ(rig.endGame.ends, std::vector<bool>{false});
}

// With an attack stored, the popup no longer follows a fixed delay after a win: it waits for Hit,
// which is called here by hand.
TEST_F(GamePlayManagerTest, AWinWithAStoredAttackOpensTheEndPopupOnlyWhenTheHitEventFires) {
    PlayerPrefsData::SetCurrentAttack("Action/KickR");
    WalkTheCatwalk(A::Formal);
    rig.WalkTo(BattleFlowRig::TargetZ);
    rig.Step(0.6f + 1.0f + 3.0f + 2.0f + 1.0f + 2.0f + 0.25f);
    ASSERT_TRUE(rig.battle->IsEndGame());
    EXPECT_TRUE(rig.player.Has("SetAttack Action/KickR"));
    EXPECT_TRUE(rig.player.Has("AddAnimation Dance 0 loop"));
    // The first hit comes with the attack's start; the second, below, comes from the battle's own
    // hit event.
    EXPECT_EQ(rig.rival.Count("Hit"), 1);
    // Well past the 1 s after which a win without an attack would have opened the popup.
    rig.Step(3.0f);
    EXPECT_TRUE(rig.endGame.ends.empty());
    EXPECT_FALSE(rig.ui->IsShowPopupEndGame());

    rig.battle->Hit();
    EXPECT_EQ(rig.rival.Count("Hit"), 2);
    rig.Step(1.05f);
    EXPECT_EQ(rig.endGame.ends, std::vector<bool>{true});
    // A second opening does nothing.
    rig.battle->Hit();
    rig.Step(1.05f);
    EXPECT_EQ(rig.endGame.ends, std::vector<bool>{true});
    // The repeated hit must not show the interstitial again either.
    EXPECT_EQ(std::ranges::count(rig.ads.placements, "inter_pk_end"), 1);
}

TEST_F(GamePlayManagerTest, AStoredPoseIsPlayedWithASoundOfTheFirstThreePosesAndDelaysTheJudges) {
    PlayerPrefsData::SetCurrentPose("Pose/Pose4");
    WalkTheCatwalk(A::Formal);
    rig.player.calls.clear();
    rig.WalkTo(BattleFlowRig::TargetZ);
    rig.Step(0.55f);
    EXPECT_TRUE(rig.player.Has("SetPose Pose/Pose4"));
    EXPECT_TRUE(rig.player.Has("AddAnimation Idle 0 loop"));
    const std::string sound = rig.Sounds().back();
    // The sound is one of three whatever the pose, so even the fourth pose plays one of these
    // names.
    EXPECT_TRUE(sound == "Pose1_sfx" || sound == "Pose2_sfx" || sound == "Pose3_sfx") << sound;
    EXPECT_FALSE(rig.player.Has("HideEmoji"));
    // Brackets the judging between 1.95 s and 2.05 s after the arrival, 1.5 s later than without a
    // stored pose. The emoji stays up for that time.
    rig.Step(1.4f);
    EXPECT_FALSE(rig.battle->IsJudged());
    rig.Step(0.1f);
    EXPECT_TRUE(rig.player.Has("HideEmoji"));
    EXPECT_TRUE(rig.battle->IsJudged());
}

TEST_F(GamePlayManagerTest, InSpecialModeTheOfferOpensAndItsClosingStartsTheOpponentsPose) {
    WalkTheCatwalk(A::Formal, true);
    rig.WalkTo(BattleFlowRig::TargetZ);
    rig.Step(0.6f);
    ASSERT_EQ(rig.specialItem.offers.size(), 1u);
    EXPECT_EQ(rig.specialItem.offers[0], rig.level->SpecialFormal);
    EXPECT_FALSE(rig.battle->IsJudged());
    // The battle waits for the offer with no time limit: neither the judges nor the opponent start
    // by themselves.
    rig.Step(3.0f);
    EXPECT_FALSE(rig.rival.Has("ShowEmoji"));

    // The offer's closing: the judges, then the bus posting.
    rig.battle->Jugdes();
    EventDispatcher::Instance().PostEvent(EventID::HidePoseSelector);
    rig.Step(1.05f);
    EXPECT_TRUE(rig.rival.Has("PlayAnimation Idle 0 loop"));
    rig.Step(1.0f);
    EXPECT_EQ(rig.player.calls.back(), "PlayAnimation Idle 0 loop");
}

TEST_F(GamePlayManagerTest, EveryTimerStandsStillWhileTheTimeScaleIsZero) {
    WalkTheCatwalk(A::Formal);
    rig.WalkTo(BattleFlowRig::TargetZ);
    engine::Time::SetTimeScale(0.0f);
    // Longer than the whole ending, which takes about 11 s up to the popup, so a timer that
    // ignored the time scale would show here.
    rig.Step(20.0f);
    EXPECT_FALSE(rig.battle->IsJudged());
    EXPECT_FALSE(rig.rival.Has("ShowEmoji"));
    engine::Time::SetTimeScale(1.0f);
    rig.Step(0.6f + 1.0f + 1.05f);
    EXPECT_TRUE(rig.battle->IsJudged());
    EXPECT_TRUE(rig.rival.Has("ShowEmoji"));
}

TEST_F(GamePlayManagerTest, TheOpponentsJudgingWalkAndTheEndRunOncePerBattle) {
    WalkTheCatwalk(A::Formal);
    rig.WalkTo(BattleFlowRig::TargetZ);
    // Stops just after the opponent's judging walk has started, so that the call below is a second
    // one.
    rig.Step(0.6f + 1.0f + 3.05f);
    ASSERT_TRUE(rig.battle->IsOpponentPosing());
    rig.battle->OpponentPosing();
    EXPECT_EQ(rig.rival.Count("OnPosing OpponentTargetPoint"), 1);
    // Covers both sets of marks, the wait between them and the end popup's delay; the end has then
    // run once before EndGame is called again.
    rig.Step(8.0f);
    ASSERT_TRUE(rig.battle->IsEndGame());
    rig.battle->EndGame();
    rig.Step(2.0f);
    EXPECT_EQ(rig.player.Count("Judge"), 1);
    EXPECT_EQ(rig.endGame.ends, std::vector<bool>{true});
}

TEST_F(GamePlayManagerTest, GoingHomeShowsTheOverlayAndLoadsMainAfterTheInterstitialCloses) {
    rig.Load();
    // Holds the interstitial open, which separates what happens at the press from what happens
    // after the advert.
    rig.ads.hold = true;
    rig.battle->LoadMain("inter_pk_lose_home");
    EXPECT_TRUE(rig.loadingOverlay->GetGameObject().ActiveSelf());
    EXPECT_EQ(rig.ads.placements, std::vector<std::string>{"inter_pk_lose_home"});
    rig.Step(1.0f);
    EXPECT_TRUE(rig.sceneChanger->loads.empty());
    rig.ads.CloseAll();
    // Brackets the load between 0.25 s and 0.35 s after the interstitial closes.
    rig.Step(0.25f);
    EXPECT_TRUE(rig.sceneChanger->loads.empty());
    rig.Step(0.1f);
    EXPECT_EQ(rig.sceneChanger->loads, std::vector<std::string>{"Main"});
}

// The interstitial completes at once here, so the second press falls into the short delay before
// the load.
TEST_F(GamePlayManagerTest, ASecondHomePressWhileHomeLoadsShowsAndLoadsNothingMore) {
    rig.Load();
    rig.battle->LoadMain("inter_pk_lose_home");
    rig.battle->LoadMain("inter_pk_lose_home");
    EXPECT_EQ(rig.ads.placements, std::vector<std::string>{"inter_pk_lose_home"});
    rig.Step(1.0f);
    EXPECT_EQ(rig.sceneChanger->loads, std::vector<std::string>{"Main"});
}

TEST_F(GamePlayManagerTest, AReplayKeepsTheOpponentAfterItsInterstitialAndANewBattleDrawsANewOneAtOnce) {
    rig.Load();
    // Loading has already been reported before this point, so the events are counted from here.
    const auto starts = rig.Events("loading_start").size();
    rig.battle->Replay();
    EXPECT_EQ(rig.Events("loading_start").size(), starts + 1);
    EXPECT_EQ(rig.ads.placements, std::vector<std::string>{"inter_pk_lose_continue"});
    EXPECT_TRUE(rig.findOpponent.randomOpponents.empty());
    // The replay waits for its interstitial and a short delay; the false recorded next means that
    // the opponent is kept.
    rig.Step(0.35f);
    EXPECT_EQ(rig.findOpponent.randomOpponents, std::vector<bool>{false});
    EXPECT_EQ(rig.findOpponent.shows, std::vector<bool>{false});

    rig.battle->NewBattle();
    EXPECT_EQ(rig.Events("loading_start").size(), starts + 2);
    EXPECT_EQ(rig.findOpponent.randomOpponents, (std::vector<bool>{false, true}));
    // The new battle shows no interstitial: the only placement is still the replay's.
    EXPECT_EQ(rig.ads.placements.size(), 1u);
}

TEST_F(GamePlayManagerTest, WithoutAnAdBridgeOrSceneChangerHomeIsLoadedByTheEngine) {
    rig.Load();
    rig.adHolder->bridge = nullptr;
    // Destroyed immediately, so that the scene changer is already gone when LoadMain looks for a
    // way to load.
    rig.engine.DestroyImmediate(rig.sceneChanger->GetGameObject());
    rig.battle->LoadMain("inter_achievement_back_home");
    rig.Step(0.35f);
    // The fake changer would only have noted the name; here the active scene really changes, and
    // the battle goes with it.
    EXPECT_EQ(rig.engine.Scenes().GetActiveScene().name, "Main");
    EXPECT_EQ(GamePlayManager::Instance(), nullptr);
}

TEST_F(GamePlayManagerTest, OnceTheSceneHasGoneTheBattleIsAbsentAndLateTimersAndPostingsDoNothing) {
    WalkTheCatwalk(A::Formal);
    rig.WalkTo(BattleFlowRig::TargetZ);
    // Stops after the judging, while the timers for the opponent's part are still pending.
    rig.Step(0.6f);
    ASSERT_TRUE(rig.battle->IsJudged());
    rig.engine.Scenes().LoadScene("Main");
    rig.engine.StepFrames(1);
    EXPECT_EQ(GamePlayManager::Instance(), nullptr);
    EXPECT_EQ(IDollHost::Current(), nullptr);
    // Cleared after the scene has gone, so any later entry could only come from a late timer or
    // from the posting.
    rig.rival.calls.clear();
    EventDispatcher::Instance().PostEvent(EventID::HidePoseSelector);
    rig.Step(10.0f);
    EXPECT_TRUE(rig.rival.calls.empty());
    EXPECT_TRUE(rig.endGame.ends.empty());
}

TEST_F(GamePlayManagerTest, ACatalogueWithoutPosesLeavesThePosesOutAndTheBattleGoesOn) {
    // Emptied before the battle loads. The player's pose comes from the saved data and still
    // plays, while the opponent has none to draw from.
    AssetsManager::Instance().posesData.poses.clear();
    PlayerPrefsData::SetCurrentPose("Pose/Pose1");
    WalkTheCatwalk(A::Formal);
    rig.WalkTo(BattleFlowRig::TargetZ);
    // Starts with 2.1 s instead of 0.6 s, because the player's stored pose delays the judges, and
    // ends with 1 s more for the popup.
    rig.Step(2.1f + 1.0f + 3.0f + 2.0f + 1.05f + 2.0f + 0.25f + 1.0f);
    EXPECT_TRUE(rig.player.Has("SetPose Pose/Pose1"));
    EXPECT_FALSE(std::ranges::any_of(rig.rival.calls, [](const std::string& c) { return c.starts_with("SetPose"); }));
    EXPECT_EQ(rig.endGame.ends, std::vector<bool>{true});
}

}  // namespace
