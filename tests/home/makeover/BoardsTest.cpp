/*
 * Plays the pose and fight boards of the makeover scene through their real buttons and checks what
 * a press leaves behind: the doll's animation, the stored choice, the look of the cards and the
 * calls sent to the ad bridge. The fixture enters the scene before each test and opens a board by
 * clicking its top tab. Effects are checked by play count, so a test reads a count before the
 * press and compares it afterwards. Where a test unlocks items through DataManager, it calls
 * SetupItems so that the cards are bound to the new state.
 */
#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/AnimationState.h"
#include "home/makeover/DollEffectUI.h"
#include "home/makeover/FightBoard.h"
#include "home/makeover/PoseGrid.h"
#include "tests/home/makeover/MakeoverBed.h"

namespace {

using SelfCare::FightBoard;
using SelfCare::ItemFight;
using SelfCare::ItemPose;
using SelfCare::PoseGrid;

class BoardsTest : public MakeoverBed {
protected:
    // The base SetUp runs first, so the bed is ready before EnterMakeover drives it. A fatal
    // assertion inside EnterMakeover counts as a SetUp failure, and GoogleTest then skips the test
    // body.
    void SetUp() override {
        MakeoverBed::SetUp();
        EnterMakeover();
    }
    // Not a plain getter: each call clicks the tab and steps a frame, so it also switches the
    // visible page. Take baselines with that in mind.
    PoseGrid& Poses() {
        Click("TopTabPoses");
        engine.Step();
        return Find<PoseGrid>("PagePoses");
    }
    FightBoard& Fights() {
        Click("TopTabFights");
        engine.Step();
        return Find<FightBoard>("PageFights");
    }
    std::string Playing() { return Controller().skeletonAnimation->AnimationName(); }
    int PosePlays() { return Find<engine::ParticleSystem>("FxPose").PlayCount(); }
    int SwitchPlays() { return Find<engine::ParticleSystem>("FxSwitchOutFit").PlayCount(); }
};

TEST_F(BoardsTest, CardsFollowTheCatalogueByPosition) {
    PoseGrid& poses = Poses();
    const auto& records = AssetsManager::Instance().posesData.poses;
    // Fatal on purpose, because the loop indexes both lists with the same i.
    ASSERT_EQ(poses.items.size(), records.size());
    for (std::size_t i = 0; i < records.size(); ++i) EXPECT_EQ(poses.items[i]->Key(), records[i].animationName);
    FightBoard& fights = Fights();
    EXPECT_EQ(fights.items[0]->Key(), AssetsManager::Instance().attacksData.attacks[0].animationNameR);
}

TEST_F(BoardsTest, TryingALockedPosePlaysItWithoutAnAd) {
    ItemPose& card = *Poses().items[1];
    ASSERT_TRUE(Shown(card.adsButton));
    // Cleared so that the empty check below speaks for the try alone and not for calls made
    // earlier.
    bridge.calls.clear();
    const int switches = SwitchPlays();
    card.tryButton->Click();
    EXPECT_EQ(Playing(), card.Key());
    EXPECT_TRUE(bridge.calls.empty());
    EXPECT_EQ(SwitchPlays(), switches + 1);
    EXPECT_EQ(Poses().currentAnim, card.Key());
    EXPECT_EQ(card.background->Picture(), card.selectedSprite);
    EXPECT_TRUE(Shown(card.selectedMark));
    EXPECT_FALSE(Shown(Poses().items[0]->selectedMark));
    EXPECT_EQ(PlayerPrefsData::CurrentPose(), "") << "a try stores nothing";
    // The doll returns to idle once the pose ends.
    engine.StepSeconds(5.0f);
    EXPECT_EQ(Playing(), Controller().idleAnim);
}

TEST_F(BoardsTest, CardsNotTriedKeepTheirOwnLookAfterATryAndWhenShownAgain) {
    PoseGrid& poses = Poses();
    std::vector<std::string> looks;
    // The looks are recorded before any try; card 1 is left out of the comparison because it is
    // the one tried.
    for (const auto& card : poses.items) looks.push_back(card->background->Picture());
    poses.items[1]->tryButton->Click();
    Click("TopTabWardrobe");
    engine.Step();
    Poses();
    for (std::size_t i = 0; i < poses.items.size(); ++i) {
        if (i == 1) continue;
        EXPECT_EQ(poses.items[i]->background->Picture(), looks[i]) << "card " << i;
        EXPECT_FALSE(looks[i].empty()) << "card " << i << " would draw as a blank fill";
    }
    FightBoard& fights = Fights();
    const std::string look = fights.items[0]->background->Picture();
    fights.items[1]->tryButton->Click();
    EXPECT_EQ(fights.items[0]->background->Picture(), look);
}

TEST_F(BoardsTest, UnlockingAPoseByVideoStoresAndPlaysItWithoutAnEffect) {
    PoseGrid& poses = Poses();
    ItemPose& card = *poses.items[3];
    const int switches = SwitchPlays();
    // The reward is paid within this click, so the results are checked without stepping a frame.
    card.adsButton->Click();
    EXPECT_EQ(bridge.calls.back(), "ShowRewardedVideo:video_buy_pose");
    EXPECT_EQ(Last("makeover_pose_get")["id_pose"], card.Key());
    EXPECT_EQ(PlayerPrefsData::UnlockedPoses(), std::vector<std::string>{card.Key()});
    EXPECT_EQ(PlayerPrefsData::CurrentPose(), card.Key());
    EXPECT_EQ(Playing(), card.Key());
    // Unlike a try, which adds one play of this effect, an unlock leaves the count where it was.
    EXPECT_EQ(SwitchPlays(), switches);
    EXPECT_TRUE(Shown(card.checkedGameObject));
    EXPECT_FALSE(Shown(card.adsButton));
    EXPECT_FALSE(Shown(card.applyButton));
    EXPECT_EQ(card.background->Picture(), card.selectedSprite);
}

TEST_F(BoardsTest, UnlockingAFightAppliesItAndRebindsTheBoard) {
    FightBoard& fights = Fights();
    ItemFight& first = *fights.items[0];
    ItemFight& second = *fights.items[1];
    first.adsButton->Click();
    EXPECT_EQ(bridge.calls.back(), "ShowRewardedVideo:buy_item_fight");
    EXPECT_EQ(Last("makeover_fight_get")["id_fight"], first.Key());
    EXPECT_EQ(PlayerPrefsData::CurrentAttack(), first.Key());
    EXPECT_FALSE(Shown(first.adsButton));
    EXPECT_TRUE(Shown(first.checkedGameObject));
    // Applying the second fight must also refresh the first card, whose check mark gives way to
    // the apply button.
    second.adsButton->Click();
    EXPECT_EQ(PlayerPrefsData::CurrentAttack(), second.Key());
    EXPECT_TRUE(Shown(first.applyButton)) << "the previous fight can be applied again";
    EXPECT_FALSE(Shown(first.checkedGameObject));
}

TEST_F(BoardsTest, FightEffectPlaysOnThePressPoseEffectAfterTheInterstitial) {
    // Each argument opens its own board first, so the pose page is showing after these two lines
    // and Fights() has to be called again.
    DataManager::Instance().UnlockAttack(Fights().items[2]->Key());
    DataManager::Instance().UnlockPose(Poses().items[2]->Key());
    FightBoard& fights = Fights();
    fights.SetupItems();
    // Keeps the interstitial open until CloseInterstitial, which lets the test look at the state
    // between press and close.
    bridge.showAds = true;
    const int poses = PosePlays();
    fights.items[2]->applyButton->Click();
    EXPECT_EQ(PosePlays(), poses + 1);
    EXPECT_NE(PlayerPrefsData::CurrentAttack(), fights.items[2]->Key());
    ASSERT_TRUE(bridge.CloseInterstitial());
    EXPECT_EQ(PlayerPrefsData::CurrentAttack(), fights.items[2]->Key());

    PoseGrid& board = Poses();
    board.SetupItems();
    const int switches = SwitchPlays();
    // The pose board has the opposite timing: its effect waits for the close, while the fight
    // board's plays on the press.
    board.items[2]->applyButton->Click();
    EXPECT_EQ(SwitchPlays(), switches);
    ASSERT_TRUE(bridge.CloseInterstitial());
    EXPECT_EQ(SwitchPlays(), switches + 1);
    EXPECT_EQ(PlayerPrefsData::CurrentPose(), board.items[2]->Key());
    EXPECT_EQ(Playing(), board.items[2]->Key());
}

TEST_F(BoardsTest, AVideoNotWatchedToTheEndChangesNothing) {
    // The video opens but ends without a reward, so neither board may unlock anything.
    bridge.rewardsPay = false;
    Poses().items[0]->adsButton->Click();
    Fights().items[0]->adsButton->Click();
    EXPECT_TRUE(PlayerPrefsData::UnlockedPoses().empty());
    EXPECT_TRUE(PlayerPrefsData::UnlockedAttacks().empty());
    EXPECT_EQ(Count("makeover_pose_get"), 0);
}

TEST_F(BoardsTest, SpareCardsBeyondTheRecordsAreHidden) {
    PoseGrid& board = Poses();
    // Three records fill cards 0 to 2, so card 3 is the first one without a record.
    board._poseData.resize(3);
    board.SetupItems();
    EXPECT_TRUE(board.items[2]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(board.items[3]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(engine::Log::Contains("more cards than records"));
}

}  // namespace
