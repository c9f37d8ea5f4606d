/*
 * Pins down the behavior of the small content records: price curves, scores, ranges, suit lists,
 * series, ranks, combinations, skins and the session settings. Most tests build a record by hand,
 * call it and compare exact results, including what happens on empty or refused input. Random
 * draws are seeded first so that a run repeats, and tests that count errors clear the captured log
 * beforehand because it is shared.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "foundation/content/CONST.h"
#include "foundation/content/CombinationData.h"
#include "foundation/content/ConfigGame.h"
#include "foundation/content/DollSkin.h"
#include "foundation/content/ListSuitData.h"
#include "foundation/content/MinMaxRange.h"
#include "foundation/content/RanksData.h"
#include "foundation/content/ScoreGroup.h"
#include "foundation/content/SelfCareData.h"
#include "foundation/content/SeriesData.h"

using engine::Log;
using engine::LogLevel;

// Coins round up: 225 x 1.5 is 337.5 and becomes 338. The percent drops its fraction: 10 x 1.5 x
// 1.5 x 1.5 is 33.75 and gives 33. Level zero or below returns the base value.
TEST(SelfCareDataTest, PriceCurveRoundsUpEveryStepInSinglePrecision) {
    const SelfCareData curve{100, 1.5f, 10, 1.5f};
    EXPECT_EQ(curve.GetIncreaseCoin(0), 100);
    EXPECT_EQ(curve.GetIncreaseCoin(-3), 100);
    EXPECT_EQ(curve.GetIncreaseCoin(1), 150);
    EXPECT_EQ(curve.GetIncreaseCoin(2), 225);
    EXPECT_EQ(curve.GetIncreaseCoin(3), 338);
    EXPECT_EQ(curve.GetIncreasePercent(3), 33);
    EXPECT_EQ(curve.GetIncreasePercent(0), 10);
}

TEST(SelfCareDataTest, SinglePrecisionResultsDifferFromDouble) {
    // In double 100 x 1.1 is just above 110 and rounds up to 111; in single precision it is 110.
    const SelfCareData tenPercent{100, 1.1f, 5, 1.1f};
    EXPECT_EQ(tenPercent.GetIncreaseCoin(1), 110);
    EXPECT_EQ(tenPercent.GetIncreaseCoin(2), 121);
    // The percent cannot be cut to a whole number at each step: 5 x 1.1 is 5.5, which would fall
    // back to 5 and never grow.
    EXPECT_EQ(tenPercent.GetIncreasePercent(94), 38894);
    const SelfCareData shipped{100, 1.12f, 5, 1.05f};
    EXPECT_EQ(shipped.GetIncreaseCoin(1), 112);
    // Rounding up at each step adds up. A single rounding of 100 x 1.12 to the 30th would give
    // about 2996, not 3133.
    EXPECT_EQ(shipped.GetIncreaseCoin(30), 3133);
    EXPECT_EQ(shipped.GetIncreasePercent(155), 9622);
}

// 100 x 10 to the 40th is far beyond the 64-bit limit of about 9.2 x 10 to the 18th. The result is
// held at the maximum, and each of the two calls logs one error, not one per step.
TEST(SelfCareDataTest, CurveBeyondSixtyFourBitsStaysAtTheLargestValue) {
    Log::ClearCaptured();
    const SelfCareData curve{100, 10.0f, 100, 10.0f};
    EXPECT_EQ(curve.GetIncreaseCoin(40), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(curve.GetIncreasePercent(40), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Log::Count(LogLevel::Error, "64-bit"), 2);
}

// A pose turns 10, 9, 3 into 10, 10, 4: the first score is already at the cap, so the total rises
// by two to 24.
TEST(ScoreGroupTest, PoseAddsOneUpToTenAndTiesGoToTheAskingSide) {
    ScoreGroup group(10, 9, 3);
    group.UsingPose();
    EXPECT_EQ(group.firstScore, 10);
    EXPECT_EQ(group.secondScore, 10);
    EXPECT_EQ(group.thirdScore, 4);
    EXPECT_EQ(group.Value(), 24);
    // Both groups total 24 with different parts, so Compare goes by the sum and says true from
    // either side. A caller that asks both ways on a tie gets two winners.
    const ScoreGroup a(8, 8, 8), b(6, 8, 10);
    EXPECT_TRUE(a.Compare(b));
    EXPECT_TRUE(b.Compare(a));
    EXPECT_FALSE(ScoreGroup(1, 1, 1).Compare(a));
}

TEST(MinMaxRangeTest, RandomValueReachesBothEnds) {
    engine::Random::Seed(11);
    const MinMaxRange range(10, 15);
    std::set<int> seen;
    // 600 draws over six values make a missed value very unlikely, and the fixed seed makes the
    // outcome repeatable. Both 10 and 15 must appear, so the upper bound is inclusive.
    for (int i = 0; i < 600; ++i) seen.insert(range.RandomValue());
    EXPECT_EQ(seen, (std::set<int>{10, 11, 12, 13, 14, 15}));
    EXPECT_TRUE(range.ValueInRange(15.0f));
    EXPECT_FALSE(range.ValueInRange(15.5f));
    // A reversed range returns its first bound instead of failing.
    EXPECT_EQ(MinMaxRange(5, 2).RandomValue(), 5);
}

namespace {

// The ids 7, 8 and 9 differ from the positions 1 to 3, so a lookup that mixed up the two would be
// caught.
ListSuitData ThreeSuits() {
    ListSuitData list;
    list.theme = ThemeItemType::Street;
    for (int id : {7, 8, 9}) list.listSuitData.push_back(SuitData{ThemeItemType::Street, id, {}, {}, {}, {}, {}});
    return list;
}

}  // namespace

// With three suits, position 4 wraps forward to the first and position 0 wraps back to the last.
// An empty list has nothing to wrap to and gives a null pointer plus an error, so callers must
// check the result.
TEST(ListSuitDataTest, GetCountsFromOneAndWraps) {
    const ListSuitData list = ThreeSuits();
    EXPECT_EQ(list.Get(1)->id, 7);
    EXPECT_EQ(list.Get(3)->id, 9);
    EXPECT_EQ(list.Get(4)->id, 7);
    EXPECT_EQ(list.Get(0)->id, 9);
    Log::ClearCaptured();
    EXPECT_EQ(ListSuitData{}.Get(1), nullptr);
    EXPECT_EQ(Log::Count(LogLevel::Error, "No suit"), 1);
}

// Starts with three suits. The two refused Recruit calls and the update for id 42 add nothing, and
// one successful delete leaves two.
TEST(ListSuitDataTest, AuthoringEditsRefuseOtherThemesAndRepeats) {
    Log::ClearCaptured();
    ListSuitData list = ThreeSuits();
    EXPECT_FALSE(list.Recruit(SuitData{ThemeItemType::Party, 1, {}, {}, {}, {}, {}}));
    EXPECT_EQ(Log::Count(LogLevel::Error, "SuitData theme is not same as ListSuitData theme"), 1);
    EXPECT_FALSE(list.Recruit(list.listSuitData[0]));
    EXPECT_EQ(Log::Count(LogLevel::Error, "SuitData is already in ListSuitData"), 1);
    SuitData changed = list.listSuitData[1];
    changed.top.armor = "Top/Top03";
    // UpdateData finds the suit by id, here 8, and replaces it in place, so its position in the
    // list is kept.
    list.UpdateData(changed);
    EXPECT_EQ(list.listSuitData[1].top.armor, "Top/Top03");
    list.UpdateData(SuitData{ThemeItemType::Street, 42, {}, {}, {}, {}, {}});
    EXPECT_EQ(Log::Count(LogLevel::Error, "Can not find data in ListSuitData with ID = 42"), 1);
    EXPECT_TRUE(list.DeleteByID(8));
    EXPECT_FALSE(list.DeleteByID(8));
    EXPECT_EQ(list.listSuitData.size(), 2u);
}

TEST(SeriesDataTest, RandomThemeShufflesTheSeriesOwnList) {
    engine::Random::Seed(5);
    SeriesData series;
    series.themes = {ThemeItemType::Street, ThemeItemType::Party, ThemeItemType::Coffee};
    std::set<ThemeItemType> seen;
    for (int i = 0; i < 60; ++i) {
        const auto theme = series.GetRandomTheme();
        // The call reorders the list held by the series and returns its new front, so the object
        // changes with each draw and the authored order is lost.
        EXPECT_EQ(theme, series.themes.front());
        seen.insert(theme);
    }
    EXPECT_EQ(seen.size(), 3u);
    Log::ClearCaptured();
    // An empty series gives None and one error, so None has to be handled by the caller.
    EXPECT_EQ(SeriesData{}.GetRandomTheme(), ThemeItemType::None);
    EXPECT_EQ(Log::Count(LogLevel::Error, "No theme"), 1);
}

// Idol itself is left out. Three ranks lie above it, with LastRank leading the result and Star,
// the lowest of them, at the end.
TEST(RanksDataTest, RanksAfterAreHigherOnesHighestFirst) {
    RanksData ranks;
    for (const auto& member : EnumInfo<RankType>::members) ranks.ranksData.push_back(RankData{member.value});
    const auto after = ranks.GetRanksAfter(RankType::Idol);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0].rankType, RankType::LastRank);
    EXPECT_EQ(after[2].rankType, RankType::Star);
}

// The second Add of an equal item is silently ignored, so the list holds no repeats.
TEST(CombinationDataTest, AddSkipsAListedSet) {
    CombinationData data;
    const ThemeItem item{{ThemeItemType::Street, ThemeItemType::Party, ThemeItemType::Coffee}};
    data.Add(item);
    data.Add(item);
    EXPECT_EQ(data.combination.size(), 1u);
    data.Clear();
    EXPECT_TRUE(data.combination.empty());
}

TEST(DollSkinTest, ConstructorAndBuilderLeaveTheHiddenFlagsOff) {
    const DollSkin built = DollSkin::Builder()
                               .SetId(3)
                               .SetThemeId(2)
                               .SetEquipmentType(EquipmentType::Hair)
                               .SetTopic(TopicType::Hair)
                               .SetArmor("Hair/Hair02")
                               .SetPrice(150)
                               .Build();
    EXPECT_EQ(built.armor, "Hair/Hair02");
    EXPECT_EQ(built.price, 150);
    EXPECT_FALSE(built.isHiddenAll);
    EXPECT_FALSE(built.isHiddenRank);
}

TEST(DollSkinTest, JsonSpellsEnumsByNameAndRejectsUnknownNames) {
    DollSkin skin(1, 4, 2, ThemeItemType::Street, EquipmentType::Hair, TopicType::Hair, "Hair04", "Icons/Hair04",
                  "DollSkeleton", "Hair/Hair04", false, false, 0);
    // Turned on so that the round trip below is not made of default flags alone.
    skin.isHiddenRank = true;
    const nlohmann::json json = skin;
    EXPECT_EQ(json["equipmentType"], "Hair");
    EXPECT_EQ(json["themeItemType"], "Street");
    EXPECT_EQ(json.get<DollSkin>(), skin);
    nlohmann::json bad = json;
    bad["equipmentType"] = "Wig";
    // An unknown name must throw. The enum macro that comes with nlohmann json would instead fall
    // back to its first entry and hide the typo.
    EXPECT_THROW(bad.get<DollSkin>(), nlohmann::json::exception);
}

TEST(ConfigGameTest, StartValues) {
    // These fields are static and outlive a test, so two are given other values first to show that
    // Reset really restores them.
    ConfigGame::themeItemType = ThemeItemType::Party;
    ConfigGame::opponentName = "Emma";
    ConfigGame::Reset();
    EXPECT_EQ(ConfigGame::topicType, TopicType::None);
    EXPECT_EQ(ConfigGame::catwalkType, CatwalkType::Default);
    EXPECT_EQ(ConfigGame::themeItemType, ThemeItemType::None);
    EXPECT_EQ(ConfigGame::processTime, 3);
    EXPECT_EQ(ConfigGame::processTimeSpecialItem, 3);
    EXPECT_TRUE(ConfigGame::opponentName.empty());
    EXPECT_EQ(CONST::BASE_COIN_PK, 30);
    EXPECT_EQ(CONST::BASE_INCREASE_VIEW.max, 15);
}
