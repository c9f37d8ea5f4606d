/*
 * Checks when campaign events fire as stored counters and the host's day and session reach listed
 * milestones. Each campaign call raises its counter or reads the host, and the test then compares
 * the event names sent. Counters live in the preferences store, so they outlast both ClearEvents
 * and a switch of state.
 */
#include <gtest/gtest.h>

#include "AnalyticsTestBed.h"
#include "engine/prefs/PlayerPrefs.h"
#include "toolkit/analytics/NqData.h"

namespace NqToolKit::testing {
namespace {

class NqAnalyticsCampaignTest : public ::testing::Test {
protected:
    AnalyticsTestBed bed;
};

TEST_F(NqAnalyticsCampaignTest, CountersCountWithAnalyticsOffAndMilestonesResumeFromThere) {
    // Firebase is up but analytics is off: nothing is sent, yet the counters must still advance.
    bed.SetState(true, false);
    bed.analytics->CampaignAdInterView();
    bed.analytics->CampaignAdInterView();
    bed.analytics->CampaignAdVideoView();
    bed.analytics->CampaignLevelComplete();
    EXPECT_TRUE(bed.Firebase().empty());
    EXPECT_TRUE(bed.Adjust().empty());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("nqkey_totalAdInterView"), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("nqkey_totalAdVideoView"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("nqkey_totalLevelcompleted"), 1);

    bed.SetState(true, true);
    // Interstitials go from 2 to 3, a milestone, while the total becomes 3 + 1 = 4 and is not one.
    bed.analytics->CampaignAdInterView();
    bed.analytics->CampaignLevelComplete();
    EXPECT_EQ(bed.FirebaseNames(), (std::vector<std::string>{"campaign_ad_inter_view_3"}))
        << "total 4 and level 2 are not milestones";
}

TEST_F(NqAnalyticsCampaignTest, ThirdInterstitialSendsTotalThenInterstitialMilestone) {
    bed.host.day = 1;
    bed.host.session = 4;
    // Presetting 2 makes the next view the third; with no video views the total is also 3, so both
    // events fire, total first.
    NqData::totalAdInterView(2);
    bed.analytics->CampaignAdInterView();
    EXPECT_EQ(bed.FirebaseNames(), (std::vector<std::string>{"campaign_ad_total_view_3", "campaign_ad_inter_view_3"}));
    EXPECT_EQ(bed.Firebase()[1].parameters.dump(), R"({"day":1,"session":4})");

    bed.ClearEvents();
    // The counter had reached 3 and is set back to 2. With two video views, the next interstitial
    // gives 3 again but a total of 5, so the total event stays away.
    NqData::totalAdInterView(2);
    NqData::totalAdVideoView(2);
    bed.analytics->CampaignAdInterView();
    EXPECT_EQ(bed.FirebaseNames(), (std::vector<std::string>{"campaign_ad_inter_view_3"}));
}

TEST_F(NqAnalyticsCampaignTest, VideoViewsCountTowardTheTotal) {
    bed.analytics->CampaignAdVideoView();
    EXPECT_EQ(bed.FirebaseNames(), (std::vector<std::string>{"campaign_ad_total_view_1", "campaign_ad_video_view_1"}));
    bed.ClearEvents();
    // The second video view brings both counts to 2, which is no milestone. The interstitial after
    // it is the first of its kind and the third in total.
    bed.analytics->CampaignAdVideoView();
    EXPECT_TRUE(bed.Firebase().empty());
    bed.analytics->CampaignAdInterView();
    EXPECT_EQ(bed.FirebaseNames(), (std::vector<std::string>{"campaign_ad_total_view_3", "campaign_ad_inter_view_1"}));
}

TEST_F(NqAnalyticsCampaignTest, MilestoneListsComeFromTheSettings) {
    // Replaces the milestone list, so the first completion is silent and the second sends.
    bed.analytics->campaignLevelCompleteValid = {2};
    bed.analytics->CampaignLevelComplete();
    bed.analytics->CampaignLevelComplete();
    EXPECT_EQ(bed.FirebaseNames(), (std::vector<std::string>{"campaign_level_complete_2"}));
}

TEST_F(NqAnalyticsCampaignTest, DayAndSessionEventsOnlyForListedCounts) {
    struct Case {
        int day;
        int session;
        std::vector<std::string> events;
    };
    // Day 0 is not listed although session 1 is, and day 8 with session 6 falls outside both
    // lists.
    for (const Case& c : {Case{0, 1, {"campaign_session_1"}}, Case{3, 5, {"campaign_day_3", "campaign_session_5"}},
                          Case{8, 6, {}}}) {
        bed.ClearEvents();
        bed.host.day = c.day;
        bed.host.session = c.session;
        bed.analytics->CampaignDay();
        bed.analytics->CampaignSession();
        EXPECT_EQ(bed.FirebaseNames(), c.events) << c.day << "/" << c.session;
    }
}

// Three calls leave two records, because the session event has no token mapped.
TEST_F(NqAnalyticsCampaignTest, StartUpEventsReachOnlyAttributionWhileFirebaseIsDown) {
    bed.MapToken("campaign_first_open", "tok_first");
    bed.MapToken("general_user_active", "tok_active");
    bed.SetState(false, true);
    bed.host.day = 0;
    bed.host.session = 1;
    bed.analytics->CampaignFirstOpen();
    bed.analytics->CampaignSession();
    bed.analytics->GeneralUserActive();
    EXPECT_TRUE(bed.Firebase().empty());
    const auto adjust = bed.Adjust();
    ASSERT_EQ(adjust.size(), 2u);
    EXPECT_EQ(adjust[0].parameters["token"], "tok_first");
    EXPECT_EQ(adjust[1].parameters["token"], "tok_active");
    // Attribution receives day and session as text, whereas the Firebase parameters keep them as
    // numbers.
    EXPECT_EQ(adjust[1].parameters["partner_parameters"].dump(), R"({"day":"0","session":"1"})");
}

}  // namespace
}  // namespace NqToolKit::testing
