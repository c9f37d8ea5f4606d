/*
 * Exercises the event log through the services that write to it: analytics and attribution calls
 * become records in memory and, while a folder is open, one JSON line each in a file. The log is
 * reached through static functions, so the fixture opens a new temporary folder before each test
 * and closes the log after it. Checks look at both sides, the records in memory and the file as
 * parsed or raw text.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "platform/adjust/Adjust.h"
#include "platform/events/EventLog.h"
#include "platform/firebase/FirebaseAnalytics.h"
#include "platform/testing/PlatformDriver.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

class EventLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventLog::OpenFolder(folder_);
    }
    void TearDown() override { EventLog::Close(); }

    std::string FileText() const {
        std::ifstream in(folder_ / EventLog::FILE_NAME);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    vestique_test::TempFolder temp_;
    // Must stay below temp_: members are initialized in order of declaration, and this one is
    // built from temp_.Path().
    const std::filesystem::path folder_ = temp_.Path();
    PlatformDriver driver_;
};

TEST_F(EventLogTest, AnAppendAfterATornLastLineStartsOnAFreshLine) {
    // The text stops inside a string and has no newline. The temporary stream closes at the end of
    // this statement, so the torn line is on disk before the first append. SetUp had already
    // opened the folder, so the missing newline has to be dealt with when appending.
    std::ofstream(folder_ / EventLog::FILE_NAME) << R"({"time":"2026-01-01T00:00:00.000Z","service":"adj)";
    EventLog::Append("adjust", "event", {{"token", "abc"}});
    EventLog::Append("adjust", "event", {{"token", "def"}});
    const auto records = EventLog::ReadFile(folder_ / EventLog::FILE_NAME);
    // The file has three lines by now; the torn one does not parse and is skipped.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].parameters["token"], "abc");
    // The torn text stays as it was and gains only a newline. With no newline in the file, npos +
    // 1 wraps to 0 and the empty result fails the comparison.
    EXPECT_EQ(FileText().substr(0, FileText().find('\n') + 1), "{\"time\":\"2026-01-01T00:00:00.000Z\",\"service\":\"adj\n");
}

TEST_F(EventLogTest, AnalyticsCallsAreWrittenOneLineEachWithTypedParameters) {
    FirebaseAnalytics::Current().LogEvent("loading_end", {{"loading_time", 3.5}, {"day", 2}, {"source", "shop"}});
    FirebaseAnalytics::Current().LogEvent("campaign_first_open");
    FirebaseAnalytics::Current().SetUserProperty("day_count", "day_0");

    const auto lines = EventLog::ReadFile(folder_ / EventLog::FILE_NAME);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].service, "firebase_analytics");
    EXPECT_EQ(lines[0].name, "loading_end");
    // Comparing the dumped text checks types and order together: 3.5 and 2 stay unquoted numbers,
    // and the keys keep the order they were passed in.
    EXPECT_EQ(lines[0].parameters.dump(), R"({"loading_time":3.5,"day":2,"source":"shop"})");
    EXPECT_TRUE(lines[1].parameters.empty());
    EXPECT_EQ(lines[2].service, "firebase_user_property");
    EXPECT_EQ(lines[2].parameters["value"], "day_0");
    // The time differs on each run, so only its length of 24 characters is compared.
    EXPECT_EQ(lines[0].time.size(), std::string("2024-01-01T00:00:00.000Z").size());
    EXPECT_EQ(EventLog::Records().size(), 3u);
}

TEST_F(EventLogTest, AttributionEventsAndRevenueAreReadable) {
    AdjustEvent event("vq2le0");
    event.AddPartnerParameter("level_name", "level_5");
    event.AddPartnerParameter("is_first_time", "True");
    Adjust::Current().TrackEvent(event);
    AdjustAdRevenue revenue("applovin_max_sdk");
    revenue.SetRevenue(0.0125, "USD");
    revenue.SetAdRevenueNetwork("Pangle");
    revenue.SetAdRevenueUnit("sim-applovin-rewarded");
    revenue.SetAdRevenuePlacement("Rewarded");
    Adjust::Current().TrackAdRevenue(revenue);
    // An empty token gives a warning and no record, so three calls leave two lines.
    Adjust::Current().TrackEvent(AdjustEvent(""));

    const auto lines = EventLog::RecordsOf("adjust");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].parameters.dump(),
              R"({"token":"vq2le0","partner_parameters":{"level_name":"level_5","is_first_time":"True"}})");
    EXPECT_EQ(lines[1].name, "ad_revenue");
    EXPECT_EQ(lines[1].parameters["source"], "applovin_max_sdk");
    EXPECT_DOUBLE_EQ(lines[1].parameters["revenue"].get<double>(), 0.0125);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning, "without a token"), 1);
    EXPECT_EQ(EventLog::ReadFile(folder_ / EventLog::FILE_NAME).size(), 2u);
}

TEST_F(EventLogTest, TheAppTokenIsWrittenNowhere) {
    const std::string secret = "s3cr3tAppT0ken";
    Adjust::Current().Start({secret, "production"});
    Adjust::Current().Start({secret, "production"});
    Adjust::Current().TrackEvent(AdjustEvent("vq1ls0"));
    EXPECT_TRUE(driver_.Adjust().IsStarted());
    EXPECT_EQ(EventLog::RecordsOf("adjust").front().parameters.dump(), R"({"environment":"production"})");
    EXPECT_EQ(FileText().find(secret), std::string::npos);
    EXPECT_FALSE(engine::Log::Contains(secret));
    // Shows that the file was really written, so the missing app token above is not just the
    // result of an empty file.
    EXPECT_NE(FileText().find("vq1ls0"), std::string::npos);
}

TEST_F(EventLogTest, UnreadableLinesAreSkippedAndClosingStopsTheFile) {
    FirebaseAnalytics::Current().LogEvent("a");
    {
        // The inner scope closes this stream before the file is read. The first added line is not
        // JSON; the second is, but its time is a number and it has no service or name.
        std::ofstream out(folder_ / EventLog::FILE_NAME, std::ios::app);
        out << "not json\n{\"time\":1}\n";
    }
    EventLog::Close();
    FirebaseAnalytics::Current().LogEvent("b");
    // "b" came after Close, so it is in memory only: one readable line in the file, two records.
    // An event with an empty name is recorded nowhere.
    EXPECT_EQ(EventLog::ReadFile(folder_ / EventLog::FILE_NAME).size(), 1u);
    EXPECT_EQ(EventLog::Records().size(), 2u);
    FirebaseAnalytics::Current().LogEvent("");
    EXPECT_EQ(EventLog::Records().size(), 2u);
}

// A pipe (or a folder) at the log's name is never opened for writing, which would wait for a
// reader forever: the folder is refused with its reason, and a pipe put there later only costs one
// logged error. The records stay in memory either way.
TEST_F(EventLogTest, APipeAtTheFileNameNeverBlocks) {
    const std::filesystem::path pipe = folder_ / EventLog::FILE_NAME;
    // mkfifo fails when the name is taken, so this also depends on SetUp's OpenFolder not having
    // created the file yet.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const auto problem = EventLog::OpenFolder(folder_);
    // OpenFolder returns the reason when it refuses and an empty optional when it succeeds, hence
    // the ASSERT_FALSE on the second call below.
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("is not a regular file"), std::string::npos) << *problem;
    EXPECT_FALSE(EventLog::File());
    FirebaseAnalytics::Current().LogEvent("a");
    EXPECT_EQ(EventLog::Records().size(), 1u);

    std::filesystem::remove(pipe);
    ASSERT_FALSE(EventLog::OpenFolder(folder_));
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    FirebaseAnalytics::Current().LogEvent("b");
    FirebaseAnalytics::Current().LogEvent("c");
    // "a" from before the reopening plus "b" and "c": opening a folder again does not clear the
    // records, and a failed write does not lose them.
    EXPECT_EQ(EventLog::Records().size(), 3u);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "[EventLog] Cannot write"), 1);
    EXPECT_EQ(std::filesystem::status(pipe).type(), std::filesystem::file_type::fifo);
}

}  // namespace
}  // namespace platform
