/*
 * Tests the SQLite-backed preference store against real files. A typical test ends one store by
 * closing a scope and opens another on the same folder, so that values have to come back from
 * disk. Separate sqlite3 connections damage, lock or read the file behind the store's back. The
 * captured log lines and the fault set on FailingDiskVfs are process-wide, so tests that reuse
 * them clear the log between cases and lift the fault before they check the file.
 */
#include "engine/prefs/SqlitePrefsStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/engine/FailingDiskVfs.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using vestique_test::RunInChildProcess;
using vestique_test::TempFolder;

class SqlitePrefsStoreTest : public ::testing::Test {
protected:

    std::filesystem::path File() const { return folder / SqlitePrefsStore::kFileName; }

    // GoogleTest builds a new fixture for each test, so no test finds another's store file here.
    TempFolder folder;
};

// Compares floats by their bits, since == would call 0.0 and -0.0 equal and a NaN unequal to
// itself. Any two NaNs count as the same, whatever their bits. The index check comes first because
// std::get throws when b holds another type.
bool SameValue(const PrefValue& a, const PrefValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a)) {
        const float fb = std::get<float>(b);
        return std::isnan(*fa) ? std::isnan(fb) : std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(fb);
    }
    return a == b;
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces what the file held. The stream is a temporary, so the bytes are flushed and the file
// closed when the statement ends.
void WriteAll(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Holds the limits of each type, and strings that would go wrong if they were pasted into SQL text
// or cut at a zero byte.
const std::vector<std::pair<std::string, PrefValue>>& Samples() {
    // The strings with a zero byte inside need their length, as the constructor would otherwise
    // stop at that byte: "nul\0key" has 3 + 1 + 3 = 7 characters and "a\0b" has 3.
    static const std::vector<std::pair<std::string, PrefValue>> samples = {
        {"zero", 0},
        {"int_min", std::numeric_limits<int>::min()},
        {"int_max", std::numeric_limits<int>::max()},
        {"tenth", 0.1f},
        {"negative_zero", -0.0f},
        {"denormal", std::numeric_limits<float>::denorm_min()},
        {"float_max", std::numeric_limits<float>::max()},
        {"infinity", -std::numeric_limits<float>::infinity()},
        {"nan", std::numeric_limits<float>::quiet_NaN()},
        {"empty", std::string()},
        {"unicode", std::string("Ch\xC3\xA2teau \xF0\x9F\x91\x97")},
        {"json", std::string(R"({"coins":1000,"items":["a","b"]})")},
        {"quote'); DROP TABLE prefs; --", std::string("x'); DELETE FROM prefs; --")},
        {std::string("nul\0key", 7), std::string("a\0b", 3)},
        {"", std::string("empty key")},
    };
    return samples;
}

TEST_F(SqlitePrefsStoreTest, EveryTypeRoundTripsExactlyAcrossReopen) {
    {
        SqlitePrefsStore store(folder.Path());
        ASSERT_TRUE(store.OnDisk());
        for (const auto& [key, value] : Samples()) store.Set(key, value);
        // Reads back from the store that wrote the values; the reopened one below shows that the
        // file holds them too.
        for (const auto& [key, value] : Samples()) {
            ASSERT_TRUE(store.Get(key)) << key;
            EXPECT_TRUE(SameValue(*store.Get(key), value)) << key;
        }
    }
    SqlitePrefsStore reopened(folder.Path());
    for (const auto& [key, value] : Samples()) {
        ASSERT_TRUE(reopened.Has(key)) << key;
        EXPECT_TRUE(SameValue(*reopened.Get(key), value)) << key;
    }
    EXPECT_FALSE(reopened.Has("missing"));
    EXPECT_EQ(Log::Count(LogLevel::Error, "[PlayerPrefs]"), 0);
}

TEST_F(SqlitePrefsStoreTest, OverwriteKeepsTheLatestTypeAndTheFrontReadsOtherTypesAsDefault) {
    {
        PlayerPrefs::Use(std::make_unique<SqlitePrefsStore>(folder.Path()));
        PlayerPrefs::SetInt("PK_DayNo", 3);
        PlayerPrefs::SetString("PK_DayNo", "three");
        PlayerPrefs::SetFloat("volume", 0.25f);
        PlayerPrefs::SetFloat("volume", 0.75f);
    }
    // The new store is built before Use is entered, so for a moment it and the one it replaces are
    // both open on the same file.
    PlayerPrefs::Use(std::make_unique<SqlitePrefsStore>(folder.Path()));
    EXPECT_EQ(PlayerPrefs::GetString("PK_DayNo"), "three");
    // The later SetString changed the key's type, and a read as int gives the caller's default,
    // with no conversion.
    EXPECT_EQ(PlayerPrefs::GetInt("PK_DayNo", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.75f);
}

TEST_F(SqlitePrefsStoreTest, DeleteAndDeleteAllLastAcrossReopen) {
    {
        SqlitePrefsStore store(folder.Path());
        store.Set("a", 1);
        store.Set("b", 2);
        store.Delete("a");
        // Deleting a key that does not exist must do no harm to the others.
        store.Delete("never-set");
    }
    {
        SqlitePrefsStore store(folder.Path());
        EXPECT_FALSE(store.Has("a"));
        EXPECT_EQ(store.Get("b"), PrefValue(2));
        store.DeleteAll();
        EXPECT_FALSE(store.Has("b"));
        // Set after DeleteAll in the same store, so the reopened one shows that the wipe does not
        // swallow later writes.
        store.Set("after", std::string("kept"));
    }
    SqlitePrefsStore store(folder.Path());
    EXPECT_FALSE(store.Has("b"));
    EXPECT_EQ(store.Get("after"), PrefValue(std::string("kept")));
}

TEST_F(SqlitePrefsStoreTest, ValuesPassBetweenTwoProcesses) {
    {
        SqlitePrefsStore store(folder.Path());
        store.Set("from_parent", 41);
        store.Set("ratio", 1.0f / 3.0f);
    }
    // The parent's store has ended by now and the child opens its own, because an SQLite
    // connection must not be carried across a fork. The codes 10 and 11 tell which of the two
    // reads failed.
    const int code = RunInChildProcess([&] {
        SqlitePrefsStore store(folder.Path());
        const auto seen = store.Get("from_parent");
        if (!seen || !std::holds_alternative<int>(*seen)) return 10;
        // Exact equality is right here: both sides come from the same division and the store keeps
        // floats bit for bit.
        if (store.Get("ratio") != PrefValue(1.0f / 3.0f)) return 11;
        store.Set("from_child", std::get<int>(*seen) + 1);
        store.Set("child_text", std::string("hello"));
        return 0;
    });
    ASSERT_EQ(code, 0);
    SqlitePrefsStore store(folder.Path());
    EXPECT_EQ(store.Get("from_child"), PrefValue(42));
    EXPECT_EQ(store.Get("child_text"), PrefValue(std::string("hello")));
}

// Makes a sound SQLite database whose prefs table has other columns, so it opens without trouble
// and only its layout shows that it is no store. The bytes are read after the close, for a later
// comparison.
std::string ForeignTableStore(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE prefs (name TEXT); INSERT INTO prefs VALUES ('other');", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
    return ReadAll(file);
}

// 400 values of 100 bytes come to at least 40,000 bytes, so half of the file loses much of the
// content while the header at its start still looks like a database.
std::string TruncatedStore(const std::filesystem::path& file) {
    {
        SqlitePrefsStore store(file.parent_path());
        for (int i = 0; i < 400; ++i) store.Set("key" + std::to_string(i), std::string(100, 'x'));
    }
    // Fold the journal into the main file first, then cut the file in half.
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // Leaving WAL mode removes the journal file, so nothing can bring back the half that is cut
    // off. This needs the file to itself, which is why the store above ends first.
    sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA journal_mode=DELETE;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::string bytes = ReadAll(file);
    bytes.resize(bytes.size() / 2);
    WriteAll(file, bytes);
    return bytes;
}

TEST_F(SqlitePrefsStoreTest, UnreadableFileIsMovedAsideAndAFreshStoreStarts) {
    // Each maker leaves a bad file in place and returns its exact bytes, so the test can show that
    // moving it aside changed nothing.
    const std::vector<std::pair<std::string, std::function<std::string(const std::filesystem::path&)>>> cases = {
        {"garbage", [](const std::filesystem::path& file) {
             const std::string bytes = "this is not a database, just some text that got here";
             WriteAll(file, bytes);
             return bytes;
         }},
        {"foreign table", ForeignTableStore},
        {"truncated", TruncatedStore},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        TempFolder here;
        const auto file = here / SqlitePrefsStore::kFileName;
        const std::string original = make(file);
        WriteAll(here / "other.txt", "untouched");
        // Lets the count below speak for this case alone; the truncated case has already run a
        // store of its own.
        Log::ClearCaptured();

        SqlitePrefsStore store(here.Path());
        EXPECT_TRUE(store.OnDisk());
        EXPECT_EQ(Log::Count(LogLevel::Error, "moved aside"), 1);
        store.Set("fresh", 1);

        std::vector<std::filesystem::path> aside;
        for (const auto& entry : std::filesystem::directory_iterator(here.Path())) {
            const std::string name = entry.path().filename().string();
            // Journal files move under the same prefix, so they are left out to count main files
            // only.
            if (name.starts_with("prefs.sqlite.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
                aside.push_back(entry.path());
            }
        }
        ASSERT_EQ(aside.size(), 1u);
        // Compared through EXPECT_TRUE, so that a mismatch does not print the whole binary
        // content.
        EXPECT_TRUE(ReadAll(aside[0]) == original) << "the moved file differs from the original";
        EXPECT_EQ(ReadAll(here / "other.txt"), "untouched");
        // A second open finds the value, so the fresh file is itself a readable store and not one
        // more to move aside.
        SqlitePrefsStore reopened(here.Path());
        EXPECT_EQ(reopened.Get("fresh"), PrefValue(1));
    }
}

TEST_F(SqlitePrefsStoreTest, AStaleJournalMovesAsideWithItsFile) {
    WriteAll(File(), "not a database");
    // SQLite looks for a journal by the database's name plus "-wal". Left behind, this one would
    // sit next to the fresh store as if it were its own.
    WriteAll(folder / "prefs.sqlite-wal", "stale journal");
    SqlitePrefsStore store(folder.Path());
    store.Set("fresh", 1);
    int journals = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        const std::string name = entry.path().filename().string();
        // The moved journal keeps its ending, so it can still be told apart from the main file.
        if (name.starts_with("prefs.sqlite.corrupt-") && name.ends_with("-wal")) {
            EXPECT_EQ(ReadAll(entry.path()), "stale journal");
            ++journals;
        }
    }
    EXPECT_EQ(journals, 1);
}

TEST_F(SqlitePrefsStoreTest, AnUnreadableRowIsSkippedAndKept) {
    {
        SqlitePrefsStore store(folder.Path());
        store.Set("good", 7);
    }
    sqlite3* db = nullptr;
    sqlite3_open(File().c_str(), &db);
    // Two kinds of bad row: a known type whose value is text where a number belongs, and a type
    // name the store does not know.
    sqlite3_exec(db, "INSERT INTO prefs VALUES ('bad', 'int', 'seven'), ('odd', 'colour', 1)", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);

    {
        SqlitePrefsStore store(folder.Path());
        EXPECT_EQ(store.Get("good"), PrefValue(7));
        EXPECT_FALSE(store.Has("bad"));
        EXPECT_FALSE(store.Has("odd"));
        EXPECT_EQ(Log::Count(LogLevel::Error, "Skipping unreadable stored value"), 2);
        // Bad rows are no reason to give up the whole file, as the good value beside them is still
        // readable.
        EXPECT_EQ(Log::Count(LogLevel::Error, "moved aside"), 0);
    }
    sqlite3_open(File().c_str(), &db);
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM prefs", -1, &count, nullptr);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    // The good row and the two skipped ones: skipping must not delete them.
    EXPECT_EQ(sqlite3_column_int(count, 0), 3);
    sqlite3_finalize(count);
    sqlite3_close(db);
}

TEST_F(SqlitePrefsStoreTest, AnUnusableFolderKeepsValuesInMemoryWithAnError) {
    WriteAll(folder / "blocker", "a file where the folder should be");
    // The path names a regular file, so no folder can be made there and no store file opened in
    // it.
    SqlitePrefsStore store(folder / "blocker");
    EXPECT_FALSE(store.OnDisk());
    EXPECT_EQ(Log::Count(LogLevel::Error, "kept in memory only"), 1);
    store.Set("coins", 5);
    // The store still answers from memory, so callers go on working for this run.
    EXPECT_EQ(store.Get("coins"), PrefValue(5));
    EXPECT_EQ(ReadAll(folder / "blocker"), "a file where the folder should be");
}

// The int that a query about `key` gives, read apart from the store (-1 when it gives no row).
int QueryAboutKey(const std::filesystem::path& file, const char* sql, const std::string& key) {
    sqlite3* db = nullptr;
    int result = -1;
    // Opened read-only, so looking can neither create a missing file nor change a row. If the open
    // fails, the result stays -1.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &query, nullptr);
        // The length -1 binds the key up to its first zero byte, so keys with one inside cannot be
        // looked up here.
        sqlite3_bind_text(query, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(query) == SQLITE_ROW) result = sqlite3_column_int(query, 0);
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return result;
}

// 0 means that the file was read and has no such key, while -1 means that the query gave no row at
// all, for example because the file could not be opened.
int StoredRows(const std::filesystem::path& file, const std::string& key) {
    return QueryAboutKey(file, "SELECT COUNT(*) FROM prefs WHERE key = ?1", key);
}

// A missing key gives -1 as well, so this cannot tell it from a stored -1.
int StoredInt(const std::filesystem::path& file, const std::string& key) {
    return QueryAboutKey(file, "SELECT value FROM prefs WHERE key = ?1", key);
}

// Counts journal files as well as main files, so a result of 0 shows that nothing at all was
// moved.
int FilesAside(const std::filesystem::path& folder) {
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-")) ++aside;
    }
    return aside;
}

TEST_F(SqlitePrefsStoreTest, GroupedChangesReadBackAtOnceAndReachTheFileAtTheSave) {
    {
        SqlitePrefsStore store(folder.Path(), SqlitePrefsStore::Commits::GroupedUntilSave);
        store.Set("coins", 5);
        store.Set("coins", 6);
        store.Set("name", std::string("Mia"));
        // Set and deleted between two saves, so the name must not turn up in the file later.
        store.Delete("name");
        EXPECT_EQ(store.Get("coins"), PrefValue(6));
        EXPECT_FALSE(store.Has("name"));
        // A separate connection sees only what is committed. It finds no row yet, although the
        // store itself already answers 6.
        EXPECT_EQ(StoredRows(File(), "coins"), 0);
        store.Save();
        // Two sets of the same key end as one row.
        EXPECT_EQ(StoredRows(File(), "coins"), 1);
        // The store's end saves what is left.
        store.Set("gems", 2);
    }
    SqlitePrefsStore reopened(folder.Path());
    EXPECT_EQ(reopened.Get("coins"), PrefValue(6));
    EXPECT_EQ(reopened.Get("gems"), PrefValue(2));
    EXPECT_FALSE(reopened.Has("name"));
    EXPECT_EQ(Log::Count(LogLevel::Error, "[PlayerPrefs]"), 0);
}

TEST_F(SqlitePrefsStoreTest, ADiskFaultAtOpenKeepsTheFileForTheNextRun) {
    FailingDiskVfs disk;
    struct Case {
        const char* name;
        FailingDiskVfs::Fault fault;
        bool readsTheFile;  // this run still has the stored values
    };
    // With a full disk the file can still be read, so the stored 3 is seen; with an I/O error even
    // reading fails. Either way the file itself is in order and must stay where it is.
    for (const Case c : {Case{"full disk", FailingDiskVfs::Fault::FullDisk, true},
                         Case{"I/O error", FailingDiskVfs::Fault::IoError, false}}) {
        SCOPED_TRACE(c.name);
        TempFolder here;
        { SqlitePrefsStore(here.Path()).Set("session", 3); }
        Log::ClearCaptured();

        // Set only now, so that the 3 written above is properly on disk.
        FailingDiskVfs::Set(c.fault);
        {
            SqlitePrefsStore store(here.Path(), SqlitePrefsStore::Commits::GroupedUntilSave);
            EXPECT_EQ(store.Get("session") == PrefValue(3), c.readsTheFile);
            store.Set("session", 4);
            store.Save();
            // The new value lives on in memory though the save could not keep it.
            EXPECT_EQ(store.Get("session"), PrefValue(4));
        }
        // The store has ended by now with the fault still on, so its closing save could not reach
        // the file either. That is why the next run finds 3 and not 4.
        FailingDiskVfs::Set(FailingDiskVfs::Fault::None);
        // A disk fault says nothing about the file's content, so it must not be handled as a
        // corrupt file.
        EXPECT_EQ(FilesAside(here.Path()), 0);
        EXPECT_EQ(Log::Count(LogLevel::Error, "moved aside"), 0);
        EXPECT_GE(Log::Count(LogLevel::Error, "[PlayerPrefs]"), 1);

        // Space is back: the next run uses the same file again.
        Log::ClearCaptured();
        SqlitePrefsStore next(here.Path());
        EXPECT_TRUE(next.OnDisk());
        EXPECT_EQ(next.Get("session"), PrefValue(3));
        EXPECT_EQ(Log::Count(LogLevel::Error, "[PlayerPrefs]"), 0);
    }
}

// Something other than a store at the file's name (a folder, a pipe, a link to nothing, a prefs
// view) is left exactly as it is; the store says why it cannot keep anything, and never waits.
TEST_F(SqlitePrefsStoreTest, WhatIsNoStoreAtTheNameIsLeftAloneAndReported) {
    struct Case {
        const char* name;
        void (*plant)(const std::filesystem::path& file);
    };
    // Opening a pipe whose other end is closed can block, so the test would hang if the store
    // simply opened it. Opening a dangling link for writing can create its target, hence the later
    // check for the ".gone" file. The view has the right columns and a readable row, but SQLite
    // does not let rows be written into it.
    const Case cases[] = {
        {"folder", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); }},
        {"pipe", [](const std::filesystem::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"dangling link",
         [](const std::filesystem::path& file) { std::filesystem::create_symlink(file.string() + ".gone", file); }},
        {"view", [](const std::filesystem::path& file) {
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
             ASSERT_EQ(sqlite3_exec(db, "CREATE VIEW prefs AS SELECT 'coins' AS key, 'int' AS type, 7 AS value", nullptr,
                                    nullptr, nullptr),
                       SQLITE_OK);
             sqlite3_close(db);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder here;
        const std::filesystem::path file = here / SqlitePrefsStore::kFileName;
        c.plant(file);
        // symlink_status looks at the link itself; following it would report the dangling link as
        // a missing file.
        const auto before = std::filesystem::symlink_status(file).type();
        {
            SqlitePrefsStore store(here.Path(), SqlitePrefsStore::Commits::GroupedUntilSave);
            EXPECT_FALSE(store.OnDisk());
            EXPECT_TRUE(store.Fault());
            store.Set("coins", 5);
            store.Save();
            // Nothing reached a file, so this value comes from memory.
            EXPECT_EQ(store.Get("coins"), PrefValue(5));
        }
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), before);
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".gone"));
    }
}

// A disk that fills mid-run: what was committed stays, and the store says it did not keep the rest.
TEST_F(SqlitePrefsStoreTest, AFailedSaveIsReportedAsAFault) {
    FailingDiskVfs disk;
    SqlitePrefsStore store(folder.Path(), SqlitePrefsStore::Commits::GroupedUntilSave);
    store.Set("coins", 5);
    store.Save();
    // No fault after a save that worked, so the one found below comes from the failed save.
    EXPECT_FALSE(store.Fault());
    FailingDiskVfs::Set(FailingDiskVfs::Fault::FullDisk);
    store.Set("coins", 6);
    store.Save();
    // Lifted before the file is read and with no further save in between, so StoredInt sees what
    // the failed save left behind: the committed 5, not the 6.
    FailingDiskVfs::Set(FailingDiskVfs::Fault::None);
    ASSERT_TRUE(store.Fault());
    EXPECT_EQ(StoredInt(File(), "coins"), 5);
}

// Another process holding the file locked: the frames' changes wait in memory with one message
// (not an error and a full busy wait per write) and are written once the lock is gone.
TEST_F(SqlitePrefsStoreTest, ALockHeldElsewhereDelaysTheChangesWithOneMessage) {
    { SqlitePrefsStore(folder.Path()).Set("coins", 1); }
    Log::ClearCaptured();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write, so the
    // store cannot commit until this connection does.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        SqlitePrefsStore store(folder.Path(), SqlitePrefsStore::Commits::GroupedUntilSave);
        // Ten frames make twenty sets and ten saves that all meet the lock. The last one leaves
        // coins at 10 + 9 = 19.
        for (int frame = 0; frame < 10; ++frame) {
            store.Set("coins", 10 + frame);
            store.Set("frame", frame);
            store.Save();
        }
        // The deletion has to wait in its place after the sets; if it were lost, "frame" would
        // come back as 9 in the reopened store.
        store.Delete("frame");
        store.Save();
        EXPECT_EQ(store.Get("coins"), PrefValue(19));
        EXPECT_EQ(Log::Count(LogLevel::Error, "locked by another process"), 1);
        // The same count for the whole tag shows that the message about the lock was the only
        // error.
        EXPECT_EQ(Log::Count(LogLevel::Error, "[PlayerPrefs]"), 1);
        EXPECT_TRUE(store.Fault()) << "what waits is not kept yet";

        ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        // Nothing has changed since the last save, so this one has only the waiting changes to
        // write.
        store.Save();
        EXPECT_FALSE(store.Fault());
    }
    sqlite3_close(other);
    // Reads from the file alone, which shows that the delayed changes reached it and are not just
    // held in memory.
    SqlitePrefsStore reopened(folder.Path());
    EXPECT_EQ(reopened.Get("coins"), PrefValue(19));
    EXPECT_FALSE(reopened.Has("frame"));
}

}  // namespace
}  // namespace engine
