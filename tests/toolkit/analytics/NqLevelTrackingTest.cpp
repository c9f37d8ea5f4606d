/*
 * Follows levels from start to end and checks what the tracker reports to Firebase and Adjust. A
 * start fills a record, the game adds to its counters during play, and the end sends the totals
 * and puts a fresh record in place. First-time and win flags are stored per level and mode, so the
 * order and number of plays within a test decide the expected values. The tests also cover ends
 * without a start, switched-off services, caller-supplied actions and the funnel checkpoints.
 */
#include <gtest/gtest.h>

#include "AnalyticsTestBed.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace NqToolKit::testing {
namespace {

using nlohmann::ordered_json;

class NqLevelTrackingTest : public ::testing::Test {
protected:
    // Adjust records depend on a mapped token, so the three event names used in this suite are
    // mapped before each test body runs.
    NqLevelTrackingTest() {
        bed.MapToken("level_start", "tok_ls");
        bed.MapToken("level_end", "tok_le");
        bed.MapToken("funnel_user2", "tok_fu");
    }

    // Plays one complete PK level lasting a second, with 500 of the first resource. The second
    // amount is -1, which marks that resource as absent.
    void PlayPk(int level, LevelTrackingResult result) {
        bed.levelTracking->LogLevelStart(level, LevelTrackingMode::PK, 500, -1);
        bed.engine.StepSeconds(1.0f);
        bed.levelTracking->LogLevelEnd(result);
    }

    // Picks the Firebase records of one event in the order they were sent, since starts and ends
    // share a recorder. The result holds copies, so clearing the bed later does not affect it.
    std::vector<platform::EventRecord> Named(const std::string& name) const {
        std::vector<platform::EventRecord> found;
        for (const auto& record : bed.Firebase()) {
            if (record.name == name) found.push_back(record);
        }
        return found;
    }

    AnalyticsTestBed bed;
};

TEST_F(NqLevelTrackingTest, FirstTimeAndRepeatWinFlagsPerLevel) {
    PlayPk(5, LevelTrackingResult::win);
    PlayPk(5, LevelTrackingResult::win);
    PlayPk(5, LevelTrackingResult::lose);
    const auto starts = Named("level_start");
    const auto ends = Named("level_end");
    ASSERT_EQ(starts.size(), 3u);
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_EQ(starts[0].parameters["is_first_time"], "True");
    EXPECT_EQ(starts[1].parameters["is_first_time"], "False");
    EXPECT_EQ(ends[0].parameters["is_first_time"], "True");
    EXPECT_EQ(ends[0].parameters["is_win"], 0) << "the first win only sets the flag";
    EXPECT_EQ(ends[1].parameters["is_first_time"], "False");
    // The flag is_win marks a repeated win. The first win reports 0 and stores the flag, the
    // second reports 1, and the loss reports 0 although the flag is set by then.
    EXPECT_EQ(ends[1].parameters["is_win"], 1);
    EXPECT_EQ(ends[2].parameters["is_win"], 0);
    EXPECT_EQ(ends[2].parameters["result"], 0);
    // The key joins the level name, the mode and a suffix without separators: level_5, PK,
    // FirstTimeStart. A change in any part would make levels already played count as new.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("level_5PKFirstTimeStart"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("level_5PKFirstTimeEnd"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("level_5PKresult"), 1);
}

TEST_F(NqLevelTrackingTest, ModesKeepSeparateFlags) {
    PlayPk(3, LevelTrackingResult::win);
    // Level 3 has already been started in PK, so "True" for the same number in Makeover is
    // possible only because the mode is part of the key.
    bed.levelTracking->LogLevelStart(3, LevelTrackingMode::Makeover, 10, 0);
    const auto starts = Named("level_start");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[1].parameters["level_mode"], "Makeover");
    EXPECT_EQ(starts[1].parameters["is_first_time"], "True");
}

TEST_F(NqLevelTrackingTest, MakeoverRecordSendsBalanceToFirebaseAndStartAmountToAttribution) {
    bed.levelTracking->LogLevelStart(2, LevelTrackingMode::Makeover, 120, 0);
    // The game writes to the record directly between start and end. Spending 30 of 120 gives
    // Firebase a balance of 120 + 0 - 30 = 90, while Adjust keeps the starting 120 and gets the 30
    // separately.
    bed.levelTracking->eventLevelPlay()->resourceOut += 30;
    bed.levelTracking->eventLevelPlay()->interShow = 2;
    bed.levelTracking->eventLevelPlay()->revenueInLevel = 0.75;
    // Play time is sent in whole seconds, so 12.5 arrives as 12.
    bed.engine.StepSeconds(12.5f);
    bed.levelTracking->LogLevelEnd(LevelTrackingResult::win);

    const auto ends = Named("level_end");
    ASSERT_EQ(ends.size(), 1u);
    // The second resource was started with 0, and its three entries are present with that value.
    // Zero is a real amount here, and a negative one leaves the entries out.
    EXPECT_EQ(ends[0].parameters.dump(),
              ordered_json({{"level_name", "level_2"},  {"level_mode", "Makeover"},   {"resource_amount", 90},
                            {"resource_in", 0},         {"resource_out", 30},         {"resource_amount_type_2", 0},
                            {"resource_in_type_2", 0},  {"resource_out_type_2", 0},   {"result", 1},
                            {"is_first_time", "True"},  {"is_win", 0},                {"play_time", 12},
                            {"inter_show", 2},          {"video_reward", 0},          {"banner_show", 0},
                            {"native_show", 0},         {"mrec_show", 0},             {"aoa_show", 0},
                            {"revenue_in_level", 0.75}})
                  .dump());
    const auto partners = bed.AdjustPartners();
    ASSERT_EQ(partners.size(), 2u);
    EXPECT_EQ(partners[0].dump(),
              R"({"level_name":"level_2","level_mode":"Makeover","resource_amount":"120",)"
              R"("resource_amount_type_2":"0","is_first_time":"True"})");
    EXPECT_EQ(partners[1]["resource_amount"], "120");
    EXPECT_EQ(partners[1]["resource_out"], "30");
    EXPECT_EQ(partners[1]["is_first_time"], "True") << "both back ends see the one flag read";
    EXPECT_EQ(partners[1]["revenue_in_level"], "0.75");
}

TEST_F(NqLevelTrackingTest, AbsentSecondResourceLeavesOutItsEntries) {
    PlayPk(1, LevelTrackingResult::win);
    for (const auto& record : bed.Firebase()) {
        // Presence is tested and not the value, because an entry holding 0 would also be wrong for
        // a resource the level does not have.
        EXPECT_FALSE(record.parameters.contains("resource_amount_type_2")) << record.name;
        EXPECT_FALSE(record.parameters.contains("resource_in_type_2")) << record.name;
        EXPECT_FALSE(record.parameters.contains("resource_out_type_2")) << record.name;
        EXPECT_TRUE(record.parameters.contains("resource_amount")) << record.name;
    }
    for (const auto& partners : bed.AdjustPartners()) EXPECT_FALSE(partners.contains("resource_in_type_2"));
}

TEST_F(NqLevelTrackingTest, PlayTimeRunsOnGameTimeAndSkipsPausedSpans) {
    bed.levelTracking->LogLevelStart(7, LevelTrackingMode::PK, 0, -1);
    bed.engine.StepSeconds(4.0f, 0.1f);
    engine::Time::SetTimeScale(0);
    // At time scale 0 these thirty seconds add nothing to game time. The reported play time is 4 +
    // 2 = 6, where a real-time clock would give 36.
    bed.engine.StepSeconds(30.0f, 0.1f);
    engine::Time::SetTimeScale(1);
    bed.engine.StepSeconds(2.0f, 0.1f);
    bed.levelTracking->LogLevelEnd(LevelTrackingResult::lose);
    const auto ends = Named("level_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].parameters["play_time"], 6);
}

TEST_F(NqLevelTrackingTest, StartWhileFirebaseIsDownStillSpendsTheFirstTimeFlag) {
    bed.SetState(false, true);
    // Firebase misses this start, but Adjust receives it with "True" and the stored flag is taken.
    // The next start is the first one Firebase sees, and it already says "False".
    bed.levelTracking->LogLevelStart(4, LevelTrackingMode::PK, 0, -1);
    bed.SetState(true, true);
    bed.levelTracking->LogLevelStart(4, LevelTrackingMode::PK, 0, -1);
    const auto starts = Named("level_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].parameters["is_first_time"], "False");
    EXPECT_EQ(bed.AdjustPartners()[0]["is_first_time"], "True");
}

TEST_F(NqLevelTrackingTest, EndWithoutStartOrTwiceSendsNothingAndAdsGoToTheFreshRecord) {
    bed.levelTracking->LogLevelEnd(LevelTrackingResult::win);
    // Before the first start there is no record at all, so callers that count ads must expect a
    // null pointer here.
    EXPECT_EQ(bed.levelTracking->eventLevelPlay(), nullptr);
    EXPECT_TRUE(bed.Firebase().empty());

    PlayPk(9, LevelTrackingResult::win);
    ASSERT_NE(bed.levelTracking->eventLevelPlay(), nullptr);
    // This ad is shown between levels, after the end has already swapped in a fresh record. A
    // stray second end must neither send that record nor throw it away, so the count is still 1
    // afterwards.
    bed.levelTracking->eventLevelPlay()->videoReward += 1;
    bed.ClearEvents();
    bed.levelTracking->LogLevelEnd(LevelTrackingResult::win);
    EXPECT_TRUE(bed.Firebase().empty());
    EXPECT_TRUE(bed.Adjust().empty());
    EXPECT_EQ(bed.levelTracking->eventLevelPlay()->videoReward, 1) << "the ads seen since are kept";
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning, "[NqLevelTracking]"), 1);

    // Starting a level replaces the record, so ads counted since the last end are not credited to
    // the new level.
    bed.levelTracking->LogLevelStart(10, LevelTrackingMode::PK, 0, -1);
    EXPECT_EQ(bed.levelTracking->eventLevelPlay()->videoReward, 0) << "a start discards them";
}

TEST_F(NqLevelTrackingTest, AnalyticsOffKeepsTheBookkeepingButSendsAndStoresNothing) {
    bed.SetState(true, false);
    PlayPk(6, LevelTrackingResult::win);
    EXPECT_TRUE(bed.Firebase().empty());
    EXPECT_TRUE(bed.Adjust().empty());
    // Since the flag is not stored while analytics is off, a later start of this level with
    // analytics on can still count as the first.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("level_6PKFirstTimeStart"));
    EXPECT_TRUE(bed.levelTracking->isLoged());
    ASSERT_NE(bed.levelTracking->eventLevelPlay(), nullptr);
}

TEST_F(NqLevelTrackingTest, CustomFormsRunTheActionAndSwallowItsErrors) {
    int calls = 0;
    // The action runs after the record is filled, so it can read the level name from it. Its
    // exception stops inside the tracker, and the level can still be ended normally.
    bed.levelTracking->LogCustomLevelStart(8, LevelTrackingMode::PK, 1, -1, [&] {
        ++calls;
        EXPECT_EQ(bed.levelTracking->eventLevelPlay()->levelName, "level_8");
        throw std::runtime_error("caller's fault");
    });
    bed.engine.StepSeconds(3.0f);
    bed.levelTracking->LogCustomLevelEnd(LevelTrackingResult::three_star, [&] {
        ++calls;
        // Result and play time are already set when the end action runs: three_star has the value
        // 3, and three seconds were played. The record is replaced after the action, not before.
        EXPECT_EQ(bed.levelTracking->eventLevelPlay()->result, 3);
        EXPECT_EQ(bed.levelTracking->eventLevelPlay()->playTime, 3);
    });
    EXPECT_EQ(calls, 2);
    // The custom forms send no event of their own, so reporting is left to the action.
    EXPECT_TRUE(bed.Firebase().empty());
    EXPECT_TRUE(bed.levelTracking->eventLevelPlay()->levelName.empty()) << "a fresh record after the end";
}

TEST_F(NqLevelTrackingTest, RereshCreatesARecordOnlyAfterAStart) {
    bed.levelTracking->RereshLogLevelEvent();
    EXPECT_EQ(bed.levelTracking->eventLevelPlay(), nullptr);
    bed.levelTracking->LogLevelStart(1, LevelTrackingMode::PK, 0, -1);
    bed.levelTracking->eventLevelPlay()->bannerShow = 4;
    // RereshLogLevelEvent leaves an existing record alone, so the 4 survives. RefreshLevelEvent
    // puts a new one in its place, and the counter returns to 0.
    bed.levelTracking->RereshLogLevelEvent();
    EXPECT_EQ(bed.levelTracking->eventLevelPlay()->bannerShow, 4);
    bed.levelTracking->RefreshLevelEvent();
    EXPECT_EQ(bed.levelTracking->eventLevelPlay()->bannerShow, 0);
}

TEST_F(NqLevelTrackingTest, FunnelCheckpointIsFirstOnceForBothBackEnds) {
    bed.analytics->FunnelUser("home_screen");
    bed.analytics->FunnelUser("home_screen");
    bed.analytics->FunnelUser("find_opponent");
    const auto funnel = Named("funnel_user2");
    ASSERT_EQ(funnel.size(), 3u);
    // These flags are written in capitals, TRUE and FALSE, unlike the True and False of the level
    // events. Reports that filter on the text depend on the difference.
    EXPECT_EQ(funnel[0].parameters.dump(), R"({"checkpoint":"home_screen","is_first_time":"TRUE"})");
    EXPECT_EQ(funnel[1].parameters["is_first_time"], "FALSE");
    // The flag belongs to the checkpoint name, so a new name is first again after home_screen has
    // been used twice.
    EXPECT_EQ(funnel[2].parameters["is_first_time"], "TRUE");
    const auto partners = bed.AdjustPartners();
    ASSERT_EQ(partners.size(), 3u);
    EXPECT_EQ(partners[0]["is_first_time"], "TRUE");
    EXPECT_EQ(partners[1]["is_first_time"], "FALSE");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("home_screencheckpoint"), 1);
}

}  // namespace
}  // namespace NqToolKit::testing
