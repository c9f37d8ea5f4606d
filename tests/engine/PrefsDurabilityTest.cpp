// Kills a writer process at random moments and checks that the store it leaves is sound and holds
// every write the writer saw return.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

constexpr int kRounds = 30;

// Each frame has its own key, so a lost frame shows as a missing value and is not hidden by a
// later overwrite.
std::string KeyFor(std::int64_t seq) { return "k" + std::to_string(seq); }

// The writer: frames of two sets each, grouped as the game groups them, then the frame's number
// down the pipe once the frame's save returned.
[[noreturn]] void RunWriter(const std::filesystem::path& folder, SqlitePrefsStore::Commits commits,
                            std::int64_t firstSeq, int ackFd) {
    Log::SetEchoToStderr(false);
    SqlitePrefsStore store(folder, commits);
    // The exit codes 3 and 4 show up in the parent's message when the writer ends by itself. _exit
    // skips the exit handlers and stdio buffers that the child inherited from the test process.
    if (!store.OnDisk()) _exit(3);
    for (std::int64_t seq = firstSeq;; ++seq) {
        store.Set(KeyFor(seq), static_cast<int>(seq));
        // This key is overwritten in each frame, so updates are tested beside the inserts above.
        store.Set("last", static_cast<int>(seq));
        store.Save();
        // The number is sent only after Save has returned, so whatever the parent reads must be in
        // the store. It is small enough for a pipe to take in one piece, so a kill leaves a whole
        // number or none.
        if (write(ackFd, &seq, sizeof seq) != static_cast<ssize_t>(sizeof seq)) _exit(4);
    }
}

// Collects one whole number across short reads. Gives false on an error or at the end of the pipe,
// which comes only when no process holds the write end open.
bool ReadAck(int fd, std::int64_t& seq) {
    std::size_t got = 0;
    auto* bytes = reinterpret_cast<char*>(&seq);
    while (got < sizeof seq) {
        const ssize_t n = read(fd, bytes + got, sizeof seq - got);
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

// Runs SQLite's own check on a connection apart from the store. The result is "ok" for a sound
// file, otherwise the first problem found, or "cannot open" when no check could run. The file is
// opened for writing so that SQLite can recover a journal the killed writer left.
std::string IntegrityOf(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
}

class PrefsDurabilityTest : public ::testing::TestWithParam<SqlitePrefsStore::Commits> {};

INSTANTIATE_TEST_SUITE_P(Commits, PrefsDurabilityTest,
                         ::testing::Values(SqlitePrefsStore::Commits::EachChange,
                                           SqlitePrefsStore::Commits::GroupedUntilSave));

TEST_P(PrefsDurabilityTest, EveryAcknowledgedWriteSurvivesAKillAtAnyMoment) {
    Log::SetEchoToStderr(false);
    vestique_test::TempFolder folder;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // -1 stands for nothing acknowledged yet, so the first writer starts at 0.
    std::int64_t acknowledged = -1;

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            // RunWriter does not return, so the child never goes on with the loop. Frames that
            // were written but not acknowledged are written again with the same values.
            RunWriter(folder.Path(), GetParam(), acknowledged + 1, fds[1]);
        }
        // With this copy of the write end open, reading after the kill would wait forever instead
        // of reaching the end of the pipe.
        close(fds[1]);

        // Let it write a random number of steps, then kill it a random moment later.
        const int stepsBeforeKill = std::uniform_int_distribution<int>(0, 25)(random);
        std::int64_t seq = 0;
        for (int i = 0; i < stepsBeforeKill && ReadAck(fds[0], seq); ++i) acknowledged = seq;
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
        kill(pid, SIGKILL);
        int status = 0;
        // Once the child is gone the pipe holds its last number, and the loop below can drain
        // those sent but not yet read.
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself with " << WEXITSTATUS(status);
        while (ReadAck(fds[0], seq)) acknowledged = seq;
        close(fds[0]);

        const auto file = folder / SqlitePrefsStore::kFileName;
        // The kill can come before the store has made its file, which is fine only while nothing
        // was acknowledged in this or an earlier round.
        if (!std::filesystem::exists(file)) {
            ASSERT_EQ(acknowledged, -1) << "writes were acknowledged but no store file exists";
            continue;
        }
        ASSERT_EQ(IntegrityOf(file), "ok");
        Log::ClearCaptured();
        SqlitePrefsStore store(folder.Path());
        ASSERT_TRUE(store.OnDisk());
        EXPECT_EQ(Log::Count(LogLevel::Error, "[PlayerPrefs]"), 0);
        // Starts at 0 each time, so a round that damages what earlier rounds wrote is noticed.
        for (std::int64_t s = 0; s <= acknowledged; ++s) {
            ASSERT_EQ(store.Get(KeyFor(s)), PrefValue(static_cast<int>(s))) << "lost acknowledged write " << s;
        }
        if (acknowledged >= 0) {
            const auto last = store.Get("last");
            ASSERT_TRUE(last && std::holds_alternative<int>(*last));
            // It may be larger, as the kill can fall between a frame's save and its number going
            // down the pipe.
            EXPECT_GE(std::get<int>(*last), acknowledged);
        }
    }
    // Rounds ask for 12.5 steps on average, so about 375 acknowledgements are expected from 30
    // rounds and the bound is a low one.
    EXPECT_GT(acknowledged, kRounds) << "the writers barely wrote; the kills tested little";
}

}  // namespace
}  // namespace engine
