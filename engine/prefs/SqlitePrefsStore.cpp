#include "engine/prefs/SqlitePrefsStore.h"

#include <climits>
#include <cmath>
#include <ctime>
#include <limits>
#include <system_error>

#include "engine/device/SafeFile.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

constexpr std::string_view kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID";
constexpr std::string_view kUpsert =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr std::string_view kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr std::string_view kDeleteAll = "DELETE FROM prefs";
constexpr std::string_view kSelectAll = "SELECT key, type, value FROM prefs";

// How long a grouped save waits for another process's lock before trying again at the next save.
constexpr int kFrameBusyMs = 50;
constexpr int kOpenBusyMs = 2000;

constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kString = "string";

bool IsUnsound(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// A name beside the file that nothing has taken yet.
std::filesystem::path AsideName(const std::filesystem::path& file) {
    const std::string base = file.string() + ".corrupt-" + TimeStamp();
    std::filesystem::path aside = base;
    for (int n = 1; std::filesystem::exists(aside); ++n) aside = base + "-" + std::to_string(n);
    return aside;
}

void BindValue(SqliteStatement& statement, const PrefValue& value) {
    if (const int* i = std::get_if<int>(&value)) {
        statement.Bind(2, std::string_view(kInt));
        statement.Bind(3, static_cast<long long>(*i));
    } else if (const float* f = std::get_if<float>(&value)) {
        // Widening to double is exact; NaN is stored as NULL, which reads back as NaN.
        statement.Bind(2, std::string_view(kFloat));
        statement.Bind(3, static_cast<double>(*f));
    } else {
        statement.Bind(2, std::string_view(kString));
        statement.Bind(3, std::string_view(std::get<std::string>(value)));
    }
}

std::optional<PrefValue> ReadValue(const SqliteStatement& row) {
    const std::string type = row.ColumnText(1);
    const int stored = row.ColumnType(2);
    if (type == kInt && stored == SQLITE_INTEGER) {
        const long long value = row.ColumnInt(2);
        if (value < INT_MIN || value > INT_MAX) return std::nullopt;
        return PrefValue(static_cast<int>(value));
    }
    if (type == kFloat && (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER)) {
        return PrefValue(static_cast<float>(row.ColumnDouble(2)));
    }
    if (type == kFloat && stored == SQLITE_NULL) return PrefValue(std::numeric_limits<float>::quiet_NaN());
    if (type == kString && stored == SQLITE_TEXT) return PrefValue(row.ColumnText(2));
    return std::nullopt;
}

}  // namespace

SqlitePrefsStore::SqlitePrefsStore(std::filesystem::path folder, Commits commits)
    : file_(folder / kFileName), commits_(commits) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // SQLite would wait on a pipe forever, and create the target of a link to nothing.
    if (auto notRegular = SafeFile::NotRegular(file_)) {
        problem_ = *notRegular;
        Note(problem_);
        Log::Error("[PlayerPrefs] Could not open the preference store " + file_.string() + ": " + problem_ +
                   "; the file is left as it is and preferences are kept in memory only for this run");
        return;
    }
    if (OpenFile()) return;
    const bool exists = std::filesystem::exists(file_, ec);
    if (unsound_ && exists) {
        db_.Close();
        MoveAside();
        if (OpenFile()) return;
    }
    db_.Close();
    if (exists && !unsound_) {
        // A fault of the disk, not of the file: the file stays for the next run.
        ReadWhatRemains();
        Note(problem_);
        Log::Error("[PlayerPrefs] Could not open the preference store " + file_.string() + ": " + problem_ +
                   "; the file is left as it is and preferences are kept in memory only for this run");
        return;
    }
    Note(problem_);
    Log::Error("[PlayerPrefs] Could not open the preference store " + file_.string() + ": " + problem_ +
               "; preferences are kept in memory only");
}

// What could not be written is told by Fault(), which the owner asks before letting the store go.
SqlitePrefsStore::~SqlitePrefsStore() { Save(); }

std::optional<std::string> SqlitePrefsStore::Fault() const {
    if (!fault_.empty()) return fault_;
    if (locked_ && (waitingDeleteAll_ || !waiting_.empty())) {
        return "changes to " + file_.string() + " were not written: another process holds it locked";
    }
    return std::nullopt;
}

void SqlitePrefsStore::Note(const std::string& fault) {
    if (fault_.empty()) fault_ = fault.empty() ? "the file " + file_.string() + " cannot be used" : fault;
}

bool SqlitePrefsStore::OpenFile() {
    values_.clear();
    problem_.clear();
    unsound_ = false;
    if (db_.Open(file_) && Configure() && LoadRows()) return true;
    if (problem_.empty()) problem_ = db_.ErrorText();
    // A statement that would not prepare reports through the connection only.
    if (problem_.empty() && db_.Handle()) problem_ = sqlite3_errmsg(db_.Handle());
    if (IsUnsound(db_.ErrorCode()) || IsUnsound(sqlite3_extended_errcode(db_.Handle()))) unsound_ = true;
    upsert_ = {};
    delete_ = {};
    deleteAll_ = {};
    values_.clear();
    return false;
}

bool SqlitePrefsStore::Configure() {
    sqlite3* db = db_.Handle();
    sqlite3_busy_timeout(db, kOpenBusyMs);
    // Until the file proves to be ours, closing must not fold a journal into it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (!CheckFile()) return false;
    const auto mode = db_.QueryText("PRAGMA journal_mode=WAL");
    if (!mode) return false;
    if (*mode != "wal") Log::Warning("[PlayerPrefs] The preference store runs without WAL (journal mode " + *mode + ")");
    if (!db_.Exec("PRAGMA synchronous=FULL") || !db_.Exec(kSchema)) return false;
    upsert_ = SqliteStatement(db, kUpsert);
    delete_ = SqliteStatement(db, kDelete);
    deleteAll_ = SqliteStatement(db, kDeleteAll);
    if (!upsert_.Valid() || !delete_.Valid() || !deleteAll_.Valid()) return false;
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // A save runs once a frame: a lock held elsewhere must not hold the frame up for long.
    if (commits_ == Commits::GroupedUntilSave) sqlite3_busy_timeout(db, kFrameBusyMs);
    return true;
}

// Reads only: the file must be sound and any prefs table in it must be of our shape.
bool SqlitePrefsStore::CheckFile() {
    const auto check = db_.QueryText("PRAGMA integrity_check");
    if (!check) return false;
    if (*check != "ok") {
        problem_ = "integrity check failed: " + *check;
        unsound_ = true;
        return false;
    }
    const auto tables = db_.QueryText("SELECT COUNT(*) FROM sqlite_schema WHERE name = 'prefs'");
    if (!tables) return false;
    if (*tables == "0") return true;
    if (SqliteStatement(db_.Handle(), kSelectAll).Valid()) return true;
    problem_ = std::string("its prefs table is not a preference table: ") + sqlite3_errmsg(db_.Handle());
    unsound_ = true;
    return false;
}

bool SqlitePrefsStore::LoadRows() {
    SqliteStatement rows(db_.Handle(), kSelectAll);
    int rc = rows.Step();
    for (; rc == SQLITE_ROW; rc = rows.Step()) LoadRow(rows);
    if (rc == SQLITE_DONE) return true;
    problem_ = std::string("reading the rows failed: ") + sqlite3_errmsg(db_.Handle());
    return false;
}

void SqlitePrefsStore::LoadRow(const SqliteStatement& row) {
    std::string key = row.ColumnText(0);
    auto value = ReadValue(row);
    // A row we cannot read stays in the file untouched until the game writes that key again.
    if (!value) {
        Log::Error("[PlayerPrefs] Skipping unreadable stored value of key " + key);
        return;
    }
    values_.insert_or_assign(std::move(key), std::move(*value));
}

void SqlitePrefsStore::MoveAside() {
    const std::filesystem::path aside = AsideName(file_);
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    if (ec) {
        Log::Error("[PlayerPrefs] Preference store " + file_.string() + " is unreadable (" + problem_ +
                   ") and could not be moved aside: " + ec.message());
        return;
    }
    // Journal files belong to the moved file; a fresh store must never replay them.
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::filesystem::path journal = file_.string() + suffix;
        if (std::filesystem::exists(journal, ec)) std::filesystem::rename(journal, aside.string() + suffix, ec);
    }
    Log::Error("[PlayerPrefs] Preference store " + file_.string() + " is unreadable (" + problem_ +
               "); moved aside to " + aside.string() + " and started a fresh store");
}

// The rows of a file the store cannot run on, read for this run without writing anything.
void SqlitePrefsStore::ReadWhatRemains() {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        SqliteStatement rows(db, kSelectAll);
        if (rows.Valid()) {
            for (int rc = rows.Step(); rc == SQLITE_ROW; rc = rows.Step()) LoadRow(rows);
        }
    }
    sqlite3_close_v2(db);
}

void SqlitePrefsStore::Report(const std::string& action, const std::string& key) {
    const std::string text = "Could not " + action + " key " + key + " in " + file_.string() + ": " +
                             sqlite3_errmsg(db_.Handle());
    Note(text);
    Log::Error("[PlayerPrefs] " + text);
}

std::optional<PrefValue> SqlitePrefsStore::Get(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool SqlitePrefsStore::Has(const std::string& key) const { return values_.count(key) != 0; }

bool SqlitePrefsStore::Group() {
    if (commits_ != Commits::GroupedUntilSave) return true;
    if (locked_) return false;
    if (grouping_) return true;
    // Taken at once, so no other writer can slip in between this change and the commit.
    if (db_.Exec("BEGIN IMMEDIATE")) {
        grouping_ = true;
        return true;
    }
    if ((db_.ErrorCode() & 0xff) == SQLITE_BUSY) {
        locked_ = true;
        Log::Error("[PlayerPrefs] The preference store " + file_.string() +
                   " is locked by another process; changes wait in memory until it is free");
        return false;
    }
    Log::Error("[PlayerPrefs] Could not group changes in " + file_.string() + ": " + db_.ErrorText() +
               "; this change is committed alone");
    return true;
}

// The changes that waited for another process's lock, once it is free (one brief try per save).
void SqlitePrefsStore::WriteWaiting() {
    if (!db_.Exec("BEGIN IMMEDIATE")) return;
    grouping_ = true;
    locked_ = false;
    if (waitingDeleteAll_ && !deleteAll_.Run()) Report("delete", "(all)");
    for (const auto& [key, value] : waiting_) {
        if (!Write(key, value)) Report(value ? "save" : "delete", key);
    }
    waitingDeleteAll_ = false;
    waiting_.clear();
    Log::Info("[PlayerPrefs] The preference store " + file_.string() + " is free again; the waiting changes are written");
}

bool SqlitePrefsStore::Write(const std::string& key, const std::optional<PrefValue>& value) {
    if (!value) {
        delete_.Bind(1, std::string_view(key));
        return delete_.Run();
    }
    upsert_.Bind(1, std::string_view(key));
    BindValue(upsert_, *value);
    return upsert_.Run();
}

void SqlitePrefsStore::Save() {
    if (!db_.IsOpen()) return;
    if (locked_) WriteWaiting();
    if (!grouping_) return;
    if (db_.Exec("COMMIT")) {
        grouping_ = false;
        return;
    }
    // A commit that failed may leave the transaction open (tried again at the next save) or end it.
    grouping_ = sqlite3_get_autocommit(db_.Handle()) == 0;
    Note("could not save the preferences to " + file_.string() + ": " + db_.ErrorText());
    Log::Error("[PlayerPrefs] Could not save the preferences to " + file_.string() + ": " + db_.ErrorText() +
               (grouping_ ? "; trying again at the next save" : "; the changes are kept in memory only"));
}

void SqlitePrefsStore::Set(const std::string& key, const PrefValue& value) {
    values_.insert_or_assign(key, value);
    if (!db_.IsOpen()) return;
    if (!Group()) {
        waiting_.insert_or_assign(key, value);
        return;
    }
    if (!Write(key, value)) Report("save", key);
}

void SqlitePrefsStore::Delete(const std::string& key) {
    values_.erase(key);
    if (!db_.IsOpen()) return;
    if (!Group()) {
        waiting_.insert_or_assign(key, std::nullopt);
        return;
    }
    if (!Write(key, std::nullopt)) Report("delete", key);
}

void SqlitePrefsStore::DeleteAll() {
    values_.clear();
    if (!db_.IsOpen()) return;
    if (!Group()) {
        waiting_.clear();
        waitingDeleteAll_ = true;
        return;
    }
    if (!deleteAll_.Run()) Report("delete", "(all)");
}

}  // namespace engine
