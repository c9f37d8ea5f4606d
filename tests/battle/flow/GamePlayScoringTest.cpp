/*
 * Feeds topic choices for the player and the opponent into GamePlayScoring and checks how they
 * become marks, a winner and log lines. Choices are recorded first; Jugdes then turns each side's
 * raw points into a total from 3 to 30 and splits it at random into three marks; UsingPose can
 * raise the player's marks after that. The random generator and the GameConfig instance are shared
 * state, so the fixture sets both before each test. Fake doll and live stream objects record what
 * the player's choices trigger.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <tuple>

#include "battle/flow/GameConfig.h"
#include "battle/flow/GamePlayScoring.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "tests/battle/flow/BattleFakes.h"

using engine::Log;
using engine::LogLevel;
using A = Appropriateness;
using T = TopicType;

namespace {

// scoring is declared after the two fakes it is bound to, so it is destroyed before them and its
// pointers to them stay valid for its whole life.
class GamePlayScoringTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Random::Seed(11);
        // UseWeights and SetInstance change the config for everything that runs later, so the
        // built-in one, with weight 2 for each of the four topics, is put back here.
        GameConfig::SetInstance(GameConfig::BuiltIn());
        scoring.BindScoreViews(&doll, &liveStream);
    }

    // Copies the built-in config and replaces just the four weights, so the other settings keep
    // their values. The change lasts until the next SetInstance, normally the one in SetUp.
    static void UseWeights(int top, int bot, int hair, int shoes) {
        GameConfig config = GameConfig::BuiltIn();
        config.topCoefficient = top;
        config.botCoefficient = bot;
        config.hairCoefficient = hair;
        config.shoesCoefficient = shoes;
        GameConfig::SetInstance(config);
    }

    // Comparing tuples makes a failure print all three marks at once. The order matters, because
    // the split delivers its marks in ascending order.
    static void ExpectMarks(const ScoreGroup& group, int first, int second, int third) {
        EXPECT_EQ(std::make_tuple(group.firstScore, group.secondScore, group.thirdScore),
                  std::make_tuple(first, second, third));
    }

    // Covers the four topics that count towards the maximum. With built-in weights, Formal on all
    // of them gives 4 * 5 * 2 = 40 raw points, and Casual gives 4 * 3 * 2 = 24.
    void AllFour(A appropriateness, bool player) {
        for (T topic : {T::Top, T::Bottom, T::Hair, T::Shoe}) {
            if (player) scoring.AddPlayerScore(topic, appropriateness);
            else scoring.AddOpponentScore(topic, appropriateness);
        }
    }

    FakePlayerDoll doll;
    FakeLiveStream liveStream;
    GamePlayScoring scoring;
};

// The first choice for a topic stands. The second Top choice is dropped whole: no new entry, no
// verdict on the doll and no likes, so the likes are 10 for Casual and 5 for Inappropriate.
TEST_F(GamePlayScoringTest, APlayersChoiceShowsItsVerdictAndLikesOncePerTopic) {
    scoring.AddPlayerScore(T::Top, A::Casual);
    scoring.AddPlayerScore(T::Top, A::Formal);
    scoring.AddPlayerScore(T::Hair, A::Inappropriate);

    ASSERT_EQ(scoring.PlayerScoreTopic().size(), 2u);
    EXPECT_EQ(scoring.PlayerScoreTopic()[0], ScoreTopic(T::Top, A::Casual));
    EXPECT_EQ(scoring.PlayerScoreTopic()[1], ScoreTopic(T::Hair, A::Inappropriate));
    EXPECT_EQ(doll.effects, (std::vector<A>{A::Casual, A::Inappropriate}));
    EXPECT_EQ(liveStream.likes, (std::vector<int>{10, 5}));
}

// The fifth choice repeats Top and is ignored, so the opponent keeps 40 raw points and the full
// total of 30. The player has nothing: 0 scaled minus 40 for four missing topics is raised to the
// lowest total, 3, hence marks of 1.
TEST_F(GamePlayScoringTest, TheOpponentsChoicesCountButBringNoSpriteAndNoLikes) {
    AllFour(A::Formal, false);
    scoring.AddOpponentScore(T::Top, A::Inappropriate);
    scoring.Jugdes();

    EXPECT_EQ(scoring.OpponentScoreTopic().size(), 4u);
    EXPECT_EQ(scoring.OpponentScore(), 40);
    EXPECT_TRUE(doll.effects.empty());
    EXPECT_TRUE(liveStream.likes.empty());
    ExpectMarks(scoring.opponentScoreGroup, 10, 10, 10);
    ExpectMarks(scoring.playerScoreGroup, 1, 1, 1);
    EXPECT_FALSE(scoring.IsWin());
    EXPECT_TRUE(Log::Contains("[GamePlayManager] Score: 0 - 40 : Opponent Win"));
}

TEST_F(GamePlayScoringTest, LikesAndPointsOfEachChoice) {
    EXPECT_EQ(GamePlayScoring::GetTymAmount(A::Formal), 20);
    EXPECT_EQ(GamePlayScoring::GetTymAmount(A::Casual), 10);
    EXPECT_EQ(GamePlayScoring::GetTymAmount(A::Inappropriate), 5);
    EXPECT_EQ(scoring.GetScoreByAppropriateness(A::Formal), 5);
    EXPECT_EQ(scoring.GetScoreByAppropriateness(A::Casual), 3);
    EXPECT_EQ(scoring.GetScoreByAppropriateness(A::Inappropriate), 1);

    // A value outside the enum gives 0 and logs an error, both for likes and for points, instead
    // of falling into one of the valid cases.
    EXPECT_EQ(GamePlayScoring::GetTymAmount(static_cast<A>(7)), 0);
    EXPECT_EQ(Log::Count(LogLevel::Error, "Invalid choice"), 1);
    EXPECT_EQ(scoring.GetScoreByAppropriateness(static_cast<A>(7)), 0);
    EXPECT_EQ(Log::Count(LogLevel::Error, "Invalid appropriateness 7"), 1);
}

// The maximum is the best verdict, 5 points, times the sum of the four weights: 5 * (3 + 4 + 5 +
// 6) = 90. Special mode adds 10. Topics outside these four weigh 2 whatever the config says, and
// they do not enter the maximum.
TEST_F(GamePlayScoringTest, TopicWeightsComeFromTheConfigAndEveryOtherTopicWeighsTwo) {
    UseWeights(3, 4, 5, 6);
    const std::array<std::pair<T, int>, 8> cases{{{T::Top, 3}, {T::Bottom, 4}, {T::Hair, 5}, {T::Shoe, 6},
                                                  {T::None, 2}, {T::Hat, 2}, {T::Accessory, 2}, {T::UnderWare, 2}}};
    for (const auto& [topic, weight] : cases) EXPECT_EQ(scoring.GetCoefficient(topic), weight) << EnumName(topic);
    EXPECT_EQ(scoring.GetMaxScore(), 90);
    scoring.isSpecialMode = true;
    EXPECT_EQ(scoring.GetMaxScore(), 100);
}

TEST_F(GamePlayScoringTest, TheWorkedExampleScalesAndChargesMissingTopics) {
    // Maximum 40; a raw score of 32 over four topics scales to 24, over three to 14.
    AllFour(A::Formal, true);
    EXPECT_EQ(scoring.GetMissingPlayerScore(), 0);
    // The scaled total is raw / maximum * 30 minus 10 for each missing topic: 32 / 40 * 30 = 24
    // with nothing missing.
    EXPECT_EQ(scoring.GetScaledTotal(32, true), 24);
    EXPECT_EQ(scoring.GetMissingOpponentScore(), 40);
    scoring.AddOpponentScore(T::Top, A::Formal);
    scoring.AddOpponentScore(T::Bottom, A::Formal);
    scoring.AddOpponentScore(T::Hair, A::Formal);
    EXPECT_EQ(scoring.GetMissingOpponentScore(), 10);
    // The flag selects whose missing topics are charged. The opponent lacks only Shoe here, so the
    // same raw score gives 24 - 10 = 14.
    EXPECT_EQ(scoring.GetScaledTotal(32, false), 14);

    const std::set<std::array<int, 3>> allowed24{{6, 8, 10}, {7, 8, 9}, {8, 8, 8}, {6, 9, 9}, {7, 7, 10}};
    // The split is random, so many draws are checked against a set of permitted triples instead of
    // one expected result. Each draw must sum to 24.
    for (int i = 0; i < 50; ++i) {
        const ScoreGroup group = scoring.GetScoreGroup(32, true);
        EXPECT_TRUE(allowed24.contains({group.firstScore, group.secondScore, group.thirdScore}));
    }
    EXPECT_TRUE(Log::Contains("[GamePlayManager] Max score: 40"));
}

// The order of operations is part of the rule: dividing first, in float, decides on which side of
// a whole number the result lands. Multiplying first, 21 * 30 / 10, would give exactly 63 and a
// total of 23.
TEST_F(GamePlayScoringTest, TheScaledTotalIsWorkedInSinglePrecisionDivisionFirst) {
    // 21 / 10 in single precision is a shade under 2.1, so 63 - 40 truncates to 22 (exactly it is 23).
    UseWeights(1, 1, 0, 0);
    ASSERT_EQ(scoring.GetMaxScore(), 10);
    // No topic was chosen, so all four are charged at 10 each. The charge does not follow the
    // weights, which are 1, 1, 0 and 0 here.
    EXPECT_EQ(scoring.GetScaledTotal(21, true), 22);
    EXPECT_EQ(scoring.GetScoreGroup(21, true).Value(), 22);
}

// The special item adds 10 raw points even with no choices made. Scaled, that is 10 / 40 * 30 =
// 7.5, and the charge of 40 pushes it far below 3, so the marks stay at their lowest.
TEST_F(GamePlayScoringTest, APlayerWhoLetsEveryPickerRunOutGetsOnesEvenWithTheSpecialItem) {
    scoring.applySpecial = true;
    scoring.Jugdes();
    EXPECT_EQ(scoring.PlayerScore(), 10);
    ExpectMarks(scoring.playerScoreGroup, 1, 1, 1);
    // Both sides empty: equal sums, and a tie goes to the player.
    EXPECT_TRUE(scoring.IsWin());
}

// isSpecialMode raises the maximum while applySpecial raises the player's raw score; the two are
// set independently. With both, 50 / 50 * 30 = 30 for the player and 40 / 50 * 30 = 24 for the
// opponent.
TEST_F(GamePlayScoringTest, TheSpecialItemCanPassTheMaximumButTheTotalStaysCapped) {
    scoring.isSpecialMode = true;
    scoring.applySpecial = true;
    AllFour(A::Formal, true);
    AllFour(A::Formal, false);
    scoring.Jugdes();
    // Raw 40 + 10 over a maximum of 50: the player reaches the cap, the opponent 24.
    EXPECT_EQ(scoring.PlayerScore(), 50);
    EXPECT_EQ(scoring.GetScaledTotal(scoring.PlayerScore(), true), 30);
    EXPECT_EQ(scoring.GetScaledTotal(scoring.OpponentScore(), false), 24);
    ExpectMarks(scoring.playerScoreGroup, 10, 10, 10);
    EXPECT_TRUE(scoring.IsWin());

    // With the item but not the mode, the raw score of 50 exceeds the maximum of 40 and scales to
    // 37.5, which is cut to 30 before the split. No views are bound to this object, so adding
    // choices has to work without them.
    GamePlayScoring over;
    over.applySpecial = true;
    for (T topic : {T::Top, T::Bottom, T::Hair, T::Shoe}) over.AddPlayerScore(topic, A::Formal);
    over.Jugdes();
    EXPECT_EQ(over.PlayerScore(), 50);
    ExpectMarks(over.playerScoreGroup, 10, 10, 10);
}

// Both sides scale to 24 / 40 * 30 = 18, but each gets its own random split. The winner is decided
// by the sum, so different triples such as 5, 6, 7 and 6, 6, 6 still tie. Twenty seeds vary the
// splits.
TEST_F(GamePlayScoringTest, EqualSumsOfMarksGiveTheWinToThePlayer) {
    for (int seed = 0; seed < 20; ++seed) {
        engine::Random::Seed(static_cast<std::uint64_t>(seed));
        GamePlayScoring battle;
        for (T topic : {T::Top, T::Bottom, T::Hair, T::Shoe}) {
            battle.AddPlayerScore(topic, A::Casual);
            battle.AddOpponentScore(topic, A::Casual);
        }
        battle.Jugdes();
        ASSERT_EQ(battle.playerScoreGroup.Value(), battle.opponentScoreGroup.Value());
        EXPECT_TRUE(battle.IsWin());
    }
}

// A second Jugdes logs a warning and leaves score and marks alone. The single "Score: " line shows
// that the result is not announced twice.
TEST_F(GamePlayScoringTest, TheBattleIsJudgedOnlyOnce) {
    AllFour(A::Casual, true);
    scoring.Jugdes();
    const ScoreGroup first = scoring.playerScoreGroup;
    scoring.Jugdes();
    EXPECT_EQ(scoring.PlayerScore(), 24);
    EXPECT_EQ(scoring.playerScoreGroup.Value(), first.Value());
    EXPECT_EQ(Log::Count(LogLevel::Warning, "The battle is judged already"), 1);
    EXPECT_EQ(Log::Count(LogLevel::Info, "Score: "), 1);
}

TEST_F(GamePlayScoringTest, ThePoseBonusCapsAtTenAndCanTurnALoss) {
    scoring.Jugdes();
    // Judging has logged a result already, so the capture is emptied to count just the lines
    // written by the pose.
    Log::ClearCaptured();
    scoring.playerScoreGroup = ScoreGroup(9, 9, 10);
    scoring.opponentScoreGroup = ScoreGroup(9, 10, 10);
    // Passing false neither marks the pose as used nor spends the bonus, which is still there for
    // the next call.
    scoring.UsingPose(false);
    EXPECT_FALSE(scoring.IsUsingPose());

    // Each mark gains 1 but stops at 10: 9, 9, 10 becomes 10, 10, 10. The sum goes from 28 to 30
    // against 29, so the winner has to be worked out again.
    scoring.UsingPose(true);
    ExpectMarks(scoring.playerScoreGroup, 10, 10, 10);
    EXPECT_TRUE(scoring.IsWin());
    EXPECT_TRUE(Log::Contains("[GamePlayManager] Player Win"));

    // The bonus is given once. The marks are at their cap and could not show a second one, so the
    // count of "Player Win" lines is what proves it.
    scoring.UsingPose(true);
    EXPECT_EQ(scoring.playerScoreGroup.Value(), 30);
    EXPECT_EQ(Log::Count(LogLevel::Info, "Player Win"), 1);

    GamePlayScoring lost;
    lost.Jugdes();
    lost.playerScoreGroup = ScoreGroup(5, 6, 7);
    lost.opponentScoreGroup = ScoreGroup(8, 8, 8);
    // The bonus lifts 18 to 21, still short of 24, so the loss stands and is logged as such.
    lost.UsingPose(true);
    EXPECT_EQ(lost.playerScoreGroup.Value(), 21);
    EXPECT_FALSE(lost.IsWin());
    EXPECT_TRUE(Log::Contains("[GamePlayManager] Player Lose"));
}

// Inputs outside 3 to 30 are pulled to the nearer end, because three marks of 1 to 10 cannot sum
// to anything else. The marks come back sorted, with neighbours at most 2 apart. At the two ends a
// single triple is possible, so the set of seen results must hold exactly that one.
TEST_F(GamePlayScoringTest, TheJudgeSplitSumsToTheTotalWithCloseMarksOfOneToTen) {
    for (int input = -5; input <= 45; ++input) {
        const int total = std::clamp(input, 3, 30);
        std::set<std::array<int, 3>> seen;
        for (int attempt = 0; attempt < 40; ++attempt) {
            const auto marks = GamePlayScoring::GenerateRandomNumbers(input);
            EXPECT_EQ(marks[0] + marks[1] + marks[2], total) << input;
            EXPECT_TRUE(marks[0] <= marks[1] && marks[1] <= marks[2]) << input;
            EXPECT_GE(marks[0], 1);
            EXPECT_LE(marks[2], 10);
            EXPECT_LE(marks[1] - marks[0], 2);
            EXPECT_LE(marks[2] - marks[1], 2);
            seen.insert(marks);
        }
        if (total == 3) {
            EXPECT_EQ(seen, (std::set<std::array<int, 3>>{{1, 1, 1}}));
        }
        if (total == 30) {
            EXPECT_EQ(seen, (std::set<std::array<int, 3>>{{10, 10, 10}}));
        }
    }
}

TEST_F(GamePlayScoringTest, TheSplitFollowsTheSeed) {
    engine::Random::Seed(5);
    const auto first = GamePlayScoring::GenerateRandomNumbers(20);
    engine::Random::Seed(5);
    EXPECT_EQ(GamePlayScoring::GenerateRandomNumbers(20), first);
}

// The check reorders its argument, so callers get the marks back in ascending order. 1, 4, 5 fails
// on the gap of 3 between the first two. AllLessThanTen accepts 10 itself and rejects 11.
TEST_F(GamePlayScoringTest, DifferencesWithinRangeSortsInPlace) {
    std::array<int, 3> close{9, 7, 8};
    EXPECT_TRUE(GamePlayScoring::DifferencesWithinRange(close));
    EXPECT_EQ(close, (std::array<int, 3>{7, 8, 9}));
    std::array<int, 3> apart{1, 4, 5};
    EXPECT_FALSE(GamePlayScoring::DifferencesWithinRange(apart));
    EXPECT_TRUE(GamePlayScoring::AllLessThanTen(10, 10, 10));
    EXPECT_FALSE(GamePlayScoring::AllLessThanTen(1, 11, 1));
}

// A default GameConfig has weights that give a maximum of 0, which cannot be divided by. The
// scaled total is then 0 for any raw score, and the split raises it to 3, so both sides get ones
// and the tie goes to the player.
TEST_F(GamePlayScoringTest, AMaximumOfZeroCountsAsATotalBelowThree) {
    GameConfig::SetInstance(GameConfig{});
    AllFour(A::Formal, true);
    scoring.AddOpponentScore(T::Top, A::Formal);
    EXPECT_EQ(scoring.GetMaxScore(), 0);
    EXPECT_EQ(scoring.GetScaledTotal(0, true), 0);
    EXPECT_EQ(scoring.GetScaledTotal(5, true), 0);
    scoring.Jugdes();
    ExpectMarks(scoring.playerScoreGroup, 1, 1, 1);
    ExpectMarks(scoring.opponentScoreGroup, 1, 1, 1);
    EXPECT_TRUE(scoring.IsWin());
}

// The recorded topics must go as well as the flags, since a topic left in the list would block the
// next battle's choice for it.
TEST_F(GamePlayScoringTest, ABattleStartClearsThePlayersChoicesAndFlags) {
    AllFour(A::Formal, true);
    scoring.applySpecial = true;
    scoring.UsingPose(true);
    scoring.ResetPlayerChoices();
    EXPECT_TRUE(scoring.PlayerScoreTopic().empty());
    EXPECT_FALSE(scoring.applySpecial);
    EXPECT_FALSE(scoring.IsUsingPose());
}

}  // namespace
