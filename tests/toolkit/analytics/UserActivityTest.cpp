/*
 * Checks how the toolkit counts a player's sessions and active days over several starts, and what
 * it sends to Firebase as a result. Most tests plant a JSON record in PlayerPrefs or leave it
 * absent, call Start on a ToolkitStart, wait for the remote fetch, then read the counters in
 * NqFirebase and the events and user properties on the timeline. Planting has to come before
 * Start, because the start reads the record and raises the counters. The record goes back to the
 * store on pause or quit. Other tests cover milestone lists, the token log line, the notification
 * permission and a run on SQLite.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <regex>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "platform/events/EventLog.h"
#include "platform/firebase/SimulatedFirebaseAnalytics.h"
#include "tests/support/TempFolder.h"
#include "tests/toolkit/support/ToolkitStart.h"
#include "toolkit/analytics/NqFirebase.h"
#include "toolkit/analytics/NqFirebaseData.h"
#include "toolkit/analytics/UserActiveData.h"

namespace NqToolKit {
namespace {

using vestique_test::ToolkitStart;

// Builds the JSON through ToJson itself, so a planted record has the same form as one the toolkit
// saved and the tests need not know the time zone offset in it.
std::string StoredRecordOf(int session, int day, std::chrono::sys_days last) {
    UserActiveData record;
    record.UserActiveSession = session;
    record.UserActiveDay = day;
    record.LastActiveDateTime = last;
    return record.ToJson();
}

UserActiveData Stored() {
    // A record that does not parse fails the test here without stopping it; the zero record
    // returned instead then fails the caller's check for session 1 as well.
    const auto record = UserActiveData::FromJson(engine::PlayerPrefs::GetString(NqFirebase::USER_ACTIVE_KEY));
    EXPECT_TRUE(record.has_value());
    return record.value_or(UserActiveData{});
}

TEST(UserActiveDataTest, RoundTripsAndRefusesWhatIsNotARecord) {
    const std::chrono::sys_days day = UserActiveData::Today();
    const auto back = UserActiveData::FromJson(StoredRecordOf(4, 2, day));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->UserActiveSession, 4);
    EXPECT_EQ(back->UserActiveDay, 2);
    EXPECT_EQ(back->LastActiveDateTime, day);
    const std::chrono::sys_days march9{std::chrono::year{2024} / 3 / 9};
    const std::string stored = StoredRecordOf(4, 2, march9);
    // The match covers the whole string, so an extra or reordered field fails. The offset is left
    // open because it depends on the time zone of the machine.
    EXPECT_TRUE(std::regex_match(stored, std::regex(R"(\{"UserActiveSession":4,"UserActiveDay":2,)"
                                                    R"("LastActiveDateTime":"2024-03-09T00:00:00[+-]\d\d:\d\d"\})")))
        << stored;
    // Session and day may be absent, and the fraction of a second is accepted. The date is taken
    // as written: the +01:00 offset must not move March 9 to a neighbouring day, whatever the
    // local zone.
    const auto withFraction = UserActiveData::FromJson(R"({"LastActiveDateTime":"2024-03-09T00:00:00.0000000+01:00"})");
    ASSERT_TRUE(withFraction);
    EXPECT_EQ(withFraction->LastActiveDateTime, march9);
    EXPECT_EQ(UserActiveData{}.ToJson(),
              R"({"UserActiveSession":0,"UserActiveDay":0,"LastActiveDateTime":"0001-01-01T00:00:00"})");
    // Valid JSON is not enough. 4294967297 is 2^32 + 1 and would turn into 1 if cut to 32 bits,
    // -2147483649 lies one below the smallest 32-bit int, and February 30 has the right form but
    // is no date.
    for (const char* bad : {"{not json", "null", "[]", "42", R"({"UserActiveSession":"two"})",
                            R"({"LastActiveDateTime":"yesterday"})", R"({"LastActiveDateTime":"2024-02-30T00:00:00"})",
                            R"({"UserActiveSession":4294967297})", R"({"UserActiveDay":-2147483649})",
                            R"({"UserActiveSession":2.5})"}) {
        EXPECT_FALSE(UserActiveData::FromJson(bad)) << bad;
    }
}

// Gives each test its own ToolkitStart, not yet started, so the test body can plant stored values
// first. NqFirebase is looked up on each use instead of being kept as a reference from before the
// start.
class UserActivityTest : public ::testing::Test {
protected:
    NqFirebase& Firebase() { return NqFirebase::Instance(); }
    ToolkitStart start;
};

TEST_F(UserActivityTest, FirstStartCountsSessionOneAndSendsTheFirstOpen) {
    start.Start();
    start.RunUntilFetchDone();
    EXPECT_TRUE(Firebase().IsUserFirstOpen);
    EXPECT_EQ(Firebase().userActiveData->UserActiveSession, 1);
    EXPECT_EQ(Firebase().userActiveData->UserActiveDay, 0);
    const auto& t = start.timeline;
    EXPECT_GE(t.IndexOf("firebase:campaign_first_open"), 0);
    EXPECT_GE(t.IndexOf("firebase:campaign_session_1"), 0);
    // IndexOf gives -1 for an entry that is absent. Day 0 is no milestone and sends no event, yet
    // the day_count property is still set to day_0.
    EXPECT_EQ(t.IndexOf("firebase:campaign_day_0"), -1);
    EXPECT_GE(t.IndexOf("property:day_count=day_0"), 0);
    EXPECT_GE(t.IndexOf("property:session_count=session_1"), 0);
    EXPECT_EQ(NqFirebaseData::propertySession(), 1);
}

TEST_F(UserActivityTest, TheRecordIsWrittenOnlyOnPauseAndQuit) {
    start.Start();
    start.RunUntilFetchDone();
    start.engine.StepSeconds(2);
    // Neither losing focus nor resuming writes the record; the pause further down is the first
    // call that may.
    start.engine.SendApplicationFocus(false);
    start.engine.SendApplicationPause(false);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(NqFirebase::USER_ACTIVE_KEY));
    start.engine.SendApplicationPause(true);
    ASSERT_TRUE(engine::PlayerPrefs::HasKey(NqFirebase::USER_ACTIVE_KEY));
    EXPECT_EQ(Stored().UserActiveSession, 1);
    // Deleting the key proves that Quit writes the record itself; otherwise the copy saved by the
    // pause would satisfy the last check.
    engine::PlayerPrefs::DeleteKey(NqFirebase::USER_ACTIVE_KEY);
    start.engine.Quit();
    EXPECT_EQ(Stored().UserActiveSession, 1);
}

TEST_F(UserActivityTest, ASecondStartTheSameDayCountsOnlyTheSession) {
    engine::PlayerPrefs::SetString(NqFirebase::USER_ACTIVE_KEY, StoredRecordOf(1, 0, UserActiveData::Today()));
    // These hold the property values sent last. Day 0 is unchanged, so day_0 is not sent again,
    // while session 1 differs from the new 2 and session_2 goes out.
    NqFirebaseData::propertyDay(0);
    NqFirebaseData::propertySession(1);
    start.Start();
    start.RunUntilFetchDone();
    EXPECT_FALSE(Firebase().IsUserFirstOpen);
    EXPECT_FALSE(Firebase().IsUserActiveDayChange);
    EXPECT_EQ(Firebase().userActiveData->UserActiveSession, 2);
    EXPECT_EQ(start.timeline.IndexOf("firebase:campaign_first_open"), -1);
    EXPECT_GE(start.timeline.IndexOf("firebase:campaign_session_2"), 0);
    EXPECT_GE(start.timeline.IndexOf("property:session_count=session_2"), 0);
    EXPECT_EQ(start.timeline.IndexOf("property:day_count=day_0"), -1);
}

TEST_F(UserActivityTest, AStartDaysLaterCountsOneActiveDay) {
    // Three days have passed since the last start, but the day counter counts days of play and not
    // calendar days: 1 becomes 2, not 4. The session goes from 3 to 4.
    engine::PlayerPrefs::SetString(NqFirebase::USER_ACTIVE_KEY,
                                   StoredRecordOf(3, 1, UserActiveData::Today() - std::chrono::days{3}));
    start.Start();
    start.RunUntilFetchDone();
    EXPECT_EQ(Firebase().userActiveData->UserActiveDay, 2);
    EXPECT_TRUE(Firebase().IsUserActiveDayChange);
    EXPECT_GE(start.timeline.IndexOf("firebase:campaign_day_2"), 0);
    EXPECT_GE(start.timeline.IndexOf("firebase:campaign_session_4"), 0);
}

TEST_F(UserActivityTest, AnUnreadableStoredRecordIsReplacedByAFreshOne) {
    // The first text is cut off before its closing brace; the second is valid JSON that holds no
    // record. Both must lead to a first open, not to a failed start.
    for (const char* bad : {"{\"UserActiveSession\": 5", "null"}) {
        SCOPED_TRACE(bad);
        ToolkitStart run;
        engine::PlayerPrefs::SetString(NqFirebase::USER_ACTIVE_KEY, bad);
        run.Start();
        NqFirebase& firebase = NqFirebase::Instance();
        EXPECT_TRUE(firebase.IsUserFirstOpen);
        EXPECT_EQ(firebase.userActiveData->UserActiveSession, 1);
        // Exactly one error is expected in each pass, so the error of the first pass must not be
        // counted in the second.
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "stored user activity is unreadable"), 1);
        run.engine.SendApplicationPause(true);
        EXPECT_EQ(Stored().UserActiveSession, 1);
    }
}

TEST_F(UserActivityTest, MilestoneListsSkipPiecesThatAreNotNumbers) {
    EXPECT_EQ(NqFirebase::GetCampaignValid("1,,3"), (std::vector<int>{1, 3}));
    // Blanks around a number are ignored, x is dropped, and the comma at the end adds no element.
    EXPECT_EQ(NqFirebase::GetCampaignValid(" 2 , x,5,"), (std::vector<int>{2, 5}));
    EXPECT_TRUE(NqFirebase::GetCampaignValid("").empty());
}

TEST(ToolkitOnDiskTest, StartUpEventsReachTheEventLogFileAndTheRecordTheStore) {
    // Declared first so that the folder outlives both starts and the stores opened in it.
    vestique_test::TempFolder save;
    {
        ToolkitStart start;
        engine::PlayerPrefs::Use(std::make_unique<engine::SqlitePrefsStore>(save.Path()));
        platform::EventLog::OpenFolder(save.Path());
        start.Start();
        start.RunUntilFetchDone();
        start.engine.SendApplicationPause(true);
        platform::EventLog::Close();
    }
    // The file is read after the log was closed and the first start destroyed. It may hold records
    // of other services, so the Firebase events are picked out by service.
    std::vector<std::string> sent;
    for (const auto& record : platform::EventLog::ReadFile(save / platform::EventLog::FILE_NAME)) {
        if (record.service == platform::SimulatedFirebaseAnalytics::EVENT_SERVICE) sent.push_back(record.name);
    }
    EXPECT_NE(std::find(sent.begin(), sent.end(), "campaign_first_open"), sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), "campaign_session_1"), sent.end());

    ToolkitStart second;
    // A new store on the same folder: session 2 can come only from the record that the pause above
    // wrote to disk.
    engine::PlayerPrefs::Use(std::make_unique<engine::SqlitePrefsStore>(save.Path()));
    second.Start();
    EXPECT_EQ(NqFirebase::Instance().userActiveData->UserActiveSession, 2);
    EXPECT_FALSE(NqFirebase::Instance().IsUserFirstOpen);
    // Puts the in-memory store back before the folder is removed at the end of the test.
    engine::PlayerPrefs::UseMemory();
}

TEST_F(UserActivityTest, TheRegistrationTokenIsLoggedOnlyInPart) {
    start.Start();
    start.RunUntilFetchDone();
    start.driver.Messaging().IssueToken("fMEP0vJqS0:APA91bHsecretsecretsecret");
    start.driver.Messaging().DeliverMessage({"sender-42", "m1", {}});
    start.engine.StepFrames(2);
    // Six characters of the token may appear, followed by an ellipsis; the check below looks for a
    // piece of the remainder anywhere in the log.
    EXPECT_TRUE(engine::Log::Contains("Received Registration Token: fMEP0v\u2026"));
    EXPECT_FALSE(engine::Log::Contains("secret"));
    EXPECT_TRUE(engine::Log::Contains("Received a new message from: sender-42"));
}

TEST_F(UserActivityTest, TheNotificationPermissionIsConsideredOncePerInstall) {
    // Notifications need a runtime permission from API level 33 (Android 13) on, so at level 32
    // there is nothing to ask for.
    start.driver.Android().SetAndroid(32, "device");
    start.driver.Android().SetPermissionAnswer(platform::PermissionAnswer::Granted);
    start.Start();
    start.RunUntilFetchDone();
    // Even without a request this call sets the stored flag, which is why the same call at level
    // 33 stays silent.
    NqFirebase::Instance().RequestNotificationPermissionsAndroid13();
    EXPECT_TRUE(NqFirebaseData::requestPermissionAndroid13());
    start.driver.Android().SetAndroid(33, "device");  // upgraded: still not asked
    NqFirebase::Instance().RequestNotificationPermissionsAndroid13();
    EXPECT_TRUE(start.driver.Android().Requests().empty());

    // With the flag cleared the install counts as new, and the call at level 33 asks once.
    NqFirebaseData::requestPermissionAndroid13(false);
    NqFirebase::Instance().RequestNotificationPermissionsAndroid13();
    start.engine.StepFrames(2);
    ASSERT_EQ(start.driver.Android().Requests(), (std::vector<std::string>{NqFirebase::NOTIFICATION_PERMISSION}));
    EXPECT_LT(start.timeline.IndexOf("firebase:permission_view"), start.timeline.IndexOf("firebase:allow_access_click"));
    EXPECT_TRUE(engine::Log::Contains("android.permission.POST_NOTIFICATIONS PermissionCallbacks_PermissionGranted ++"));
}

}  // namespace
}  // namespace NqToolKit
