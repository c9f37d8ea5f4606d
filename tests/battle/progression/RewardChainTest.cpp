/*
 * Plays the chain of popups that follows a battle, in the loaded gameplay scene: end of battle,
 * hearts, new city, rank, rank reward, new theme and ladder. A test enters the chain at one popup,
 * taps buttons or calls its methods, and steps the engine past the popup's timers. It then checks
 * which popup shows next, what the store holds, and which ads, events and scene loads the rig
 * recorded. The popups share the stored counts, so a test that needs special values sets them
 * before opening the popup that reads them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "battle/progression/DollRanking.h"
#include "battle/progression/PopupEndGame.h"
#include "battle/progression/PopupHeartProcess.h"
#include "battle/progression/PopupRankProcess.h"
#include "battle/progression/PopupRewardRanking.h"
#include "battle/progression/PopupUnlockNewCity.h"
#include "battle/progression/PopupUnlockNewTheme.h"
#include "battle/progression/ProgressRatio.h"
#include "battle/progression/PupupUnlockRank.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/content/ConfigGame.h"
#include "foundation/core/EnumInfo.h"
#include "foundation/save/PlayerPrefsData.h"
#include "foundation/save/ResourcesManager.h"
#include "tests/battle/scenes/GameplaySceneRig.h"
#include "tests/support/PointerGestures.h"

namespace {

// The popups after the battle in the real scene, opened as the hub opens them.
class RewardChainTest : public ::testing::Test {
protected:
    void SetUp() override { rig.Load(); }

    // Opens the end popup as a win. The day count has already moved on when this returns, so
    // stored values a test needs must be set before the call.
    PopupEndGame& Won() {
        auto& popup = rig.Find<PopupEndGame>();
        popup.ShowEndGamePopup(true);
        return popup;
    }
    // Looks anywhere in the list, for the ad records where other placements may stand beside the
    // one wanted.
    static bool Has(const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    // GoogleTest builds a new fixture for each test, so no test sees the rig of another; the scene
    // itself is loaded in SetUp.
    GameplaySceneRig rig;
};

TEST_F(RewardChainTest, AWinRaisesTheDayFirstAndAVideoPaidEarlyKeepsTheNoThanksAway) {
    const int coins = ResourcesManager::Coin();
    PopupEndGame& popup = Won();
    // The day goes from 1 to 2 without an engine step, so it does not depend on the popup's
    // animations or on the reward being taken.
    EXPECT_EQ(PlayerPrefsData::PK_DayNo(), 2);
    EXPECT_EQ(rig.Events("pk_up_level_2").size(), 1u);
    EXPECT_EQ(popup.noThankBtn->GetTransform().LocalScale().x, 0.0f);
    // The arrow stopped outside every zone pays nothing.
    popup.arrow->SetPosition({1.0e5f, 0, 0});
    ASSERT_TRUE(GameplaySceneRig::Tap(popup.getRewardBtn.Get()));
    EXPECT_EQ(rig.ads.rewardedPlacements, std::vector<std::string>{"video_reward_win"});
    rig.Step(0.8f);
    EXPECT_EQ(ResourcesManager::Coin(), coins);
    const auto ends = rig.Events("level_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].parameters.value("result", -1), 1);
    // The video was played but the multiple was zero, so the event reports no coins gained, in
    // line with the unchanged wallet.
    EXPECT_EQ(ends[0].parameters.value("resource_in", -1), 0);
    // Together with the 0.8 s above this makes 2.8 s, later than the roughly 2.65 s at which the
    // next test finds the button at full size. A scale of 0 here therefore means it was cancelled,
    // not that it is still to come.
    rig.Step(2.0f);
    EXPECT_EQ(popup.noThankBtn->GetTransform().LocalScale().x, 0.0f) << "never shown once the video paid";
    EXPECT_TRUE(GameplaySceneRig::Shown(rig.Find<PopupHeartProcess>()));
}

TEST_F(RewardChainTest, TheZoneUnderTheArrowPaysItsMultipleAndThePlainRewardThirty) {
    PopupEndGame& popup = Won();
    ASSERT_FALSE(popup.points.empty());
    engine::RectTransform& zone = *popup.points[2];
    EXPECT_EQ(zone.GetGameObject().Name(), "Zone_x5");
    rig.Step(0.05f);
    // The tap follows with no step in between, so the swing cannot carry the arrow out of the zone
    // before the multiple is read.
    popup.arrow->SetPosition(zone.Position());
    const int coins = ResourcesManager::Coin();
    // Holding the reward back keeps the video from paying, which leaves the plain reward as the
    // way on.
    rig.ads.holdRewards = true;
    ASSERT_TRUE(GameplaySceneRig::Tap(popup.getRewardBtn.Get()));
    // The plain 30 times the zone's 5. The amount is fixed at the tap, before the video has
    // granted anything; the wallet later rises by 30 and not by 150.
    EXPECT_EQ(popup.Coin(), 150);
    rig.Step(2.6f);
    EXPECT_FLOAT_EQ(popup.noThankBtn->GetTransform().LocalScale().x, 1.0f) << "the video was not watched";
    ASSERT_TRUE(GameplaySceneRig::Tap(popup.noThankBtn.Get()));
    EXPECT_EQ(ResourcesManager::Coin(), coins + 30) << "paid at once";
    EXPECT_EQ(rig.Events("level_end")[0].parameters.value("resource_in", -1), 30);
    rig.Step(1.05f);
    EXPECT_FALSE(GameplaySceneRig::Shown(popup));
    EXPECT_TRUE(GameplaySceneRig::Shown(rig.Find<PopupHeartProcess>()));
}

// Counts an old or edited store holds at the int limit stay there through a win and its rewards.
TEST_F(RewardChainTest, CountsStoredAtTheLimitStayThereThroughAWin) {
    // One more added to a signed int at its maximum is undefined behaviour, so additions to these
    // counts have to stop at the limit instead of wrapping.
    PlayerPrefsData::SetPK_DayNo(INT_MAX);
    ResourcesManager::SetCoin(INT_MAX);
    PlayerPrefsData::SetCurrentPKHeart(INT_MAX);
    PlayerPrefsData::SetCurrentExpRank(INT_MAX);
    // The ranking is a place that falls as the player improves, so the end it can run into is
    // INT_MIN, unlike the counts above.
    PlayerPrefsData::SetCurrentRanking(INT_MIN);
    PopupEndGame& popup = Won();
    EXPECT_EQ(PlayerPrefsData::PK_DayNo(), INT_MAX);
    rig.ads.holdRewards = true;
    ASSERT_TRUE(GameplaySceneRig::Tap(popup.getRewardBtn.Get()));
    rig.Step(2.6f);
    ASSERT_TRUE(GameplaySceneRig::Tap(popup.noThankBtn.Get()));
    EXPECT_EQ(ResourcesManager::Coin(), INT_MAX);
    rig.Find<PopupHeartProcess>().AddHeart(16);
    rig.Step(1.05f);
    EXPECT_EQ(PlayerPrefsData::CurrentPKHeart(), INT_MAX);
    rig.Ui().ShowPopupUnlockRank(false);
    rig.Find<PupupUnlockRank>().AddExp(1000);
    rig.Find<PupupUnlockRank>().RankUp();
    EXPECT_EQ(PlayerPrefsData::CurrentRanking(), INT_MIN);
    // The wallet was already full, so a rank reward added without a limit would show up here as a
    // negative balance.
    EXPECT_GE(ResourcesManager::Coin(), 0);
}

TEST_F(RewardChainTest, ALossOffersHomeReplayAndANewBattle) {
    auto& popup = rig.Find<PopupEndGame>();
    popup.ShowEndGamePopup(false);
    EXPECT_EQ(PlayerPrefsData::PK_DayNo(), 1);
    EXPECT_EQ(rig.Events("level_end")[0].parameters.value("result", -1), 0);
    EXPECT_TRUE(GameplaySceneRig::Shown(popup.losePopup.Get()));
    EXPECT_FALSE(GameplaySceneRig::Shown(popup.continueBtn.Get()));
    // Tapped first but recorded second: replay asks for the same opponent after 0.3 s, while the
    // new battle asks at once. With no step between the taps the list reads true, then false, and
    // the 0.35 s step covers the delay.
    ASSERT_TRUE(GameplaySceneRig::Tap(popup.replayBtn.Get()));
    ASSERT_TRUE(GameplaySceneRig::Tap(popup.newBattleBtn.Get()));
    EXPECT_EQ(rig.ads.rewardedPlacements, std::vector<std::string>{"video_new_battle"});
    rig.Step(0.35f);
    EXPECT_EQ(rig.findOpponent.randomOpponents, (std::vector<bool>{true, false})) << "new opponent at once, the same after 0.3 s";
    ASSERT_TRUE(GameplaySceneRig::Tap(popup.homeBtn.Get()));
    rig.Step(0.35f);
    EXPECT_TRUE(Has(rig.ads.placements, "inter_pk_lose_home"));
    EXPECT_EQ(rig.sceneChanger->loads, std::vector<std::string>{"Main"});
}

TEST_F(RewardChainTest, HeartsFillTowardTheNextCityAndReachingItUnlocksTheCity) {
    auto& hearts = rig.Find<PopupHeartProcess>();
    hearts.Show(false);
    ASSERT_GT(hearts.HeartRequire(), 0);
    EXPECT_EQ(rig.Checkpoints().back(), "get_banner_city_screen");
    hearts.AddHeart(16);
    // The 16 asked for gives way to an amount from 100 to 149, so the test reads the real one from
    // the label and compares the store with that.
    const int shown = std::stoi(hearts.heartTMP->Text());
    EXPECT_GE(shown, 100) << "a small amount is replaced";
    EXPECT_LE(shown, 149);
    EXPECT_EQ(PlayerPrefsData::CurrentPKHeart(), 0) << "stored a second later";
    rig.Step(1.05f);
    EXPECT_EQ(PlayerPrefsData::CurrentPKHeart(), shown);
    rig.Step(1.1f);
    EXPECT_FALSE(GameplaySceneRig::Shown(hearts));
    auto& city = rig.Find<PopupUnlockNewCity>();
    // The city opens only when the amount rolled reaches the configured requirement. Content that
    // asks for more than that would leave the hearts popup waiting for a tap, as in the next test.
    ASSERT_TRUE(GameplaySceneRig::Shown(city));
    ASSERT_TRUE(city.City());
    EXPECT_EQ(PlayerPrefsData::CurrentCity(), city.City()->cityType);
    // The reset comes after the city is shown: the hearts still hold the full amount when the
    // popup opens and drop to 0 within about a second.
    rig.Step(1.05f);
    EXPECT_EQ(PlayerPrefsData::CurrentPKHeart(), 0) << "hearts beyond the city are not carried over";
    const auto newCity = rig.Events("pk_newcity");
    ASSERT_EQ(newCity.size(), 1u);
    EXPECT_EQ(newCity[0].parameters.value("pk_cityname", ""), EnumName(city.City()->cityType));
    // One tap records both the city's placement and the home one, and then leads to the rank
    // screen.
    ASSERT_TRUE(GameplaySceneRig::Tap(city.adsButton.Get()));
    EXPECT_TRUE(Has(rig.ads.placements, "inter_pk_city_get"));
    EXPECT_TRUE(Has(rig.ads.placements, "inter_home"));
    EXPECT_TRUE(GameplaySceneRig::Shown(rig.Find<PupupUnlockRank>()));
}

TEST_F(RewardChainTest, HeartsShortOfTheCityWaitForATapAndWithEveryCityUnlockedTheChainEndsAtHome) {
    // In a fresh store the second city is the next to reach. A requirement of 1000 puts 300 hearts
    // at 300 / 1000 = 30%, clearly short of it.
    AssetsManager::Instance().citiesData.cities[1].heartUnlock = 1000;
    auto& hearts = rig.Find<PopupHeartProcess>();
    hearts.Show(false);
    ASSERT_EQ(hearts.HeartRequire(), 1000);
    hearts.AddHeart(300);
    rig.Step(2.2f);
    EXPECT_EQ(hearts.processTMP->Text(), "30%");
    ASSERT_TRUE(GameplaySceneRig::Shown(hearts.continueBtn.Get()));
    EXPECT_EQ(hearts.continueText->Text(), "Tap to continue");
    ASSERT_TRUE(GameplaySceneRig::Tap(hearts.continueBtn.Get()));
    EXPECT_TRUE(GameplaySceneRig::Shown(rig.Find<PupupUnlockRank>()));

    std::vector<CityType> all;
    for (const auto& city : AssetsManager::Instance().citiesData.cities) all.push_back(city.cityType);
    // No city is left to aim for, so the second 300 is dropped: the store keeps the 300 from the
    // first pass instead of 600, and the chain goes to the main scene rather than to the rank
    // screen.
    PlayerPrefsData::SetUnlockedCities(all);
    hearts.Show(false);
    hearts.AddHeart(300);
    rig.Step(2.2f);
    EXPECT_EQ(PlayerPrefsData::CurrentPKHeart(), 300) << "no hearts added without a city to reach";
    EXPECT_TRUE(Has(rig.ads.placements, "inter_achievement_back_home"));
    EXPECT_EQ(rig.sceneChanger->loads, std::vector<std::string>{"Main"});
}

TEST(ProgressRatio, AZeroRequirementCountsAsReached) {
    struct Case {
        int amount;
        int required;
        float ratio;
        int percent;
    };
    // A requirement of 0 gives a full ratio instead of a division by zero, even for an amount of
    // 0. Past the requirement the two results differ: 300 of 200 keeps the ratio 1.5, but the
    // percentage stops at 100.
    for (const Case c : {Case{0, 0, 1.0f, 100}, Case{5, 0, 1.0f, 100}, Case{50, 200, 0.25f, 25}, Case{300, 200, 1.5f, 100},
                         Case{1, 3, 1.0f / 3.0f, 33}}) {
        EXPECT_FLOAT_EQ(ProgressRatio::Of(c.amount, c.required), c.ratio) << c.amount << "/" << c.required;
        EXPECT_EQ(ProgressRatio::Percent(c.amount, c.required), c.percent) << c.amount << "/" << c.required;
    }
}

TEST_F(RewardChainTest, ExpWithItsBonusFillsTheBarWithoutARankUp) {
    struct Case {
        int level;
        int base;
        int gained;
    };
    // The level is a bonus in percent: 100 at level 50 gives 150, and 10 at level 1 gives 10.1,
    // stored as 10. Level 0 counts as level 1, so 100 still gives 101.
    for (const Case c : {Case{1, 10, 10}, Case{1, 100, 101}, Case{50, 10, 15}, Case{50, 100, 150}, Case{0, 100, 101}}) {
        PlayerPrefsData::SetExpPercentAdditionalLevel(c.level);
        EXPECT_EQ(PupupUnlockRank::GainOf(c.base), c.gained) << c.level << " " << c.base;
    }
    // The loop leaves the stored level at 0, so it is set again before the popup reads it.
    PlayerPrefsData::SetExpPercentAdditionalLevel(1);
    auto& rank = rig.Find<PupupUnlockRank>();
    const int ranking = PlayerPrefsData::CurrentRanking();
    rig.Ui().ShowPopupUnlockRank(true);
    // A smaller place is a better one, so the gain is the old ranking minus the new. The old one
    // is read before the popup opens, because opening it already moves the player up.
    EXPECT_GE(ranking - PlayerPrefsData::CurrentRanking(), 10);
    EXPECT_LE(ranking - PlayerPrefsData::CurrentRanking(), 15);
    EXPECT_EQ(PlayerPrefsData::CurrentExpRank(), 10) << "stored before the bar moves";
    EXPECT_FALSE(GameplaySceneRig::Shown(rank.continueButton.Get()));
    rig.Step(2.1f);
    EXPECT_TRUE(GameplaySceneRig::Shown(rank.continueButton.Get()));
    // 10 EXP fill a tenth of the bar, so the first rank asks for 100.
    EXPECT_FLOAT_EQ(rank.process->FillAmount(), 0.1f);
    EXPECT_EQ(PlayerPrefsData::CurrentRank(), RankType::Beginner);
    EXPECT_EQ(rig.Checkpoints().back(), "up_rank_screen");
}

TEST_F(RewardChainTest, CrossingTheThresholdRaisesOneRankPaysItsCoinsAndUnlocksItsTheme) {
    // 95 and 1000 would pass the threshold of 100 many times over. The gain still raises a single
    // rank, and the surplus is dropped: EXP restarts at 0.
    PlayerPrefsData::SetCurrentExpRank(95);
    const int coins = ResourcesManager::Coin();
    rig.Ui().ShowPopupUnlockRank(false);
    rig.Find<PupupUnlockRank>().AddExp(1000);
    rig.Step(2.1f);
    EXPECT_EQ(PlayerPrefsData::CurrentRank(), RankType::Trainee) << "one rank per gain";
    EXPECT_EQ(PlayerPrefsData::CurrentExpRank(), 0);
    const auto themes = PlayerPrefsData::UnlockedTheme();
    EXPECT_NE(std::find(themes.begin(), themes.end(), ThemeItemType::Sleep), themes.end());
    auto& reward = rig.Find<PopupRewardRanking>();
    ASSERT_TRUE(GameplaySceneRig::Shown(reward));
    // The plain reward of 50 is in the wallet as soon as the popup shows; the video adds a second
    // 50 instead of paying 100 on top.
    EXPECT_EQ(ResourcesManager::Coin(), coins + 50);
    ASSERT_TRUE(GameplaySceneRig::Tap(reward.x2Button.Get()));
    EXPECT_EQ(ResourcesManager::Coin(), coins + 100) << "twice the reward with the video";
    auto& theme = rig.Find<PopupUnlockNewTheme>();
    ASSERT_TRUE(GameplaySceneRig::Shown(theme));
    EXPECT_EQ(ConfigGame::newTheme, ThemeItemType::Sleep);
    rig.Step(0.1f);
    ASSERT_TRUE(GameplaySceneRig::Tap(theme.getButton.Get()));
    rig.Step(0.2f);
    EXPECT_TRUE(GameplaySceneRig::Shown(rig.Find<PopupRankProcess>()));
    EXPECT_TRUE(GameplaySceneRig::Shown(rig.Find<PupupUnlockRank>()));
}

TEST_F(RewardChainTest, ARankWithoutAThemeRecordUnlocksNothingButStillPaysAndLeadsOn) {
    auto& records = AssetsManager::Instance().themesData.themes;
    // Sleep is the theme that comes with Trainee, so without its record the rank-up below has
    // nothing to unlock.
    std::erase_if(records, [](const ThemeData& theme) { return theme.theme == ThemeItemType::Sleep; });
    PlayerPrefsData::SetCurrentExpRank(99);
    const auto themesBefore = PlayerPrefsData::UnlockedTheme();
    const int coins = ResourcesManager::Coin();
    rig.Ui().ShowPopupUnlockRank(false);
    // 99 and 1 make exactly 100: meeting the threshold is enough, it need not be passed.
    rig.Find<PupupUnlockRank>().AddExp(1);
    rig.Step(2.1f);
    EXPECT_EQ(PlayerPrefsData::CurrentRank(), RankType::Trainee);
    EXPECT_EQ(PlayerPrefsData::UnlockedTheme(), themesBefore);
    EXPECT_EQ(ResourcesManager::Coin(), coins + 50);
    auto& reward = rig.Find<PopupRewardRanking>();
    rig.Step(2.6f);
    ASSERT_TRUE(GameplaySceneRig::Tap(reward.okButton.Get()));
    EXPECT_FALSE(GameplaySceneRig::Shown(rig.Find<PopupUnlockNewTheme>()));
    rig.Step(0.2f);
    EXPECT_TRUE(GameplaySceneRig::Shown(rig.Find<PopupRankProcess>()));
    EXPECT_TRUE(GameplaySceneRig::Shown(rig.Find<PupupUnlockRank>()));
}

TEST_F(RewardChainTest, TheLadderScrollsByRankAndTheBoardShowsPlacesBeyondFiveHundredAsSuch) {
    EXPECT_EQ(DollRanking::PlaceText(503), "500+");
    EXPECT_EQ(DollRanking::PlaceText(501), "500+");
    EXPECT_EQ(DollRanking::PlaceText(500), "500");
    auto& ladder = rig.Find<PopupRankProcess>();
    struct Case {
        RankType rank;
        float target;
    };
    // 0 is the bottom of the ladder and 1 the top. The two lowest ranks both rest at 0 and the
    // highest at 1, so the target stays within the scroll's range at either end.
    for (const Case c : {Case{RankType::Beginner, 0.0f}, Case{RankType::Trainee, 0.0f}, Case{RankType::Star, 1.0f},
                         Case{RankType::Queen, 1.0f}}) {
        PlayerPrefsData::SetCurrentRank(c.rank);
        ladder.LoadData();
        ladder.SpawnRank();
        EXPECT_FLOAT_EQ(ladder.ScrollTarget(), c.target) << EnumName(c.rank);
    }
    PlayerPrefsData::SetCurrentRank(RankType::Master);
    ladder.Show(true);
    rig.Step(0.15f);
    EXPECT_TRUE(GameplaySceneRig::Shown(ladder));
    ASSERT_FALSE(ladder.Ranks().empty());
    // The ranks are listed from the top down, so the highest comes first.
    EXPECT_EQ(ladder.Ranks().front().rankType, RankType::Queen);
    EXPECT_EQ(ladder.content->Children().size(), ladder.Ranks().size()) << "rebuilt, not added to";
    // The ladder was already spawned for each case above and shown once, so rungs left from an
    // earlier build would make the child count exceed the ranks.
    ladder.Show(true);
    rig.Step(0.15f);
    EXPECT_EQ(ladder.content->Children().size(), ladder.Ranks().size());
    // Once its own scroll is over, a finger moves it, and it springs back inside its ends.
    rig.Step(2.0f);
    engine::ScrollRect& scroll = *ladder.scrollRect;
    engine::EventSystem* events = engine::EventSystem::Current(rig.engine);
    ASSERT_NE(events, nullptr);
    const float before = scroll.VerticalNormalizedPosition();
    const engine::Vector2 centre = vestique_test::ScreenCentre(scroll);
    // The finger goes down the ladder: the rungs above come into view.
    vestique_test::Drag(rig.engine, *events, centre - engine::Vector2{0, 200}, centre + engine::Vector2{0, 200}, 6);
    // The reading has to wait until inertia and spring have run out; during the drag the position
    // may lie outside 0 to 1.
    vestique_test::StepUntilSettled(rig.engine, scroll);
    EXPECT_GT(scroll.VerticalNormalizedPosition(), before);
    EXPECT_LE(scroll.VerticalNormalizedPosition(), 1.0f);
}

}  // namespace

namespace {

TEST_F(RewardChainTest, TheArrowAndTheCountsStopWithThePopupThatStartedThem) {
    // The arrow swings while the end-of-battle popup lives.
    PopupEndGame& end = Won();
    rig.Step(0.3f);
    // The reference is taken while the popup still lives. Destroying the popup component leaves
    // the arrow's own object in the scene, so its position can still be read.
    engine::Transform& arrow = *end.arrow;
    rig.engine.Destroy(end);
    rig.Step(0.05f);
    const float stoppedAt = arrow.Position().x;
    rig.Step(1.5f);
    EXPECT_FLOAT_EQ(arrow.Position().x, stoppedAt) << "the arrow outlived its popup";

    // The heart and percent counts.
    auto& hearts = rig.Find<PopupHeartProcess>();
    hearts.Show(false);
    hearts.AddHeart(16);
    engine::Label& heartCount = *hearts.heartTMP;
    engine::Label& percent = *hearts.processTMP;
    // Past the delay but before the count is over: the numbers would still be changing, so a
    // frozen label shows that the count stopped and not that it had finished.
    rig.Step(PopupHeartProcess::AddDelay + 0.3f);  // counting
    rig.engine.Destroy(hearts);
    rig.Step(0.05f);
    const std::string heartsShown = heartCount.Text();
    const std::string percentShown = percent.Text();
    rig.Step(1.5f);
    EXPECT_EQ(heartCount.Text(), heartsShown);
    EXPECT_EQ(percent.Text(), percentShown);

    // The rank screen's gained EXP.
    auto& rank = rig.Find<PupupUnlockRank>();
    rig.Ui().ShowPopupUnlockRank(true);
    // The gain is still being shown here; elsewhere the screen is given 2.1 s to finish.
    rig.Step(1.5f);
    engine::Label& gained = *rank.expTMP;
    rig.engine.Destroy(rank);
    rig.Step(0.05f);
    const std::string gainedShown = gained.Text();
    rig.Step(1.5f);
    EXPECT_EQ(gained.Text(), gainedShown);
}

}  // namespace
