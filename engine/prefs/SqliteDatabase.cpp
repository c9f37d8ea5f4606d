/*
 * Wraps one connection and keeps the code and text of the last failure. Exec and QueryText prepare
 * a statement for each call and route errors through Fail; their success does not clear an earlier
 * error, which only a successful Open does.
 */
#include "engine/prefs/SqliteDatabase.h"

#include "engine/prefs/SqliteStatement.h"

namespace engine {

SqliteDatabase::~SqliteDatabase() { Close(); }

bool SqliteDatabase::Open(const std::filesystem::path& file) {
    Close();
    const int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands back a connection even when opening fails; db_ keeps it so that Fail
    // can read its message and Close can free it.
    if (rc != SQLITE_OK) return Fail(rc);
    sqlite3_extended_result_codes(db_, 1);
    // A file we may not write opens read-only without complaint; that is no use as a store.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        errorCode_ = SQLITE_READONLY;
        errorText_ = "the file is read-only";
        return false;
    }
    errorCode_ = SQLITE_OK;
    errorText_.clear();
    return true;
}

void SqliteDatabase::Close() {
    // With close_v2, a connection that still has statements is freed only once the last of them is
    // finalized.
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool SqliteDatabase::Exec(std::string_view sql) {
    SqliteStatement statement(db_, sql);
    if (!statement.Valid()) return Fail(sqlite3_errcode(db_));
    if (!statement.Run()) return Fail(sqlite3_errcode(db_));
    return true;
}

std::optional<std::string> SqliteDatabase::QueryText(std::string_view sql) {
    SqliteStatement statement(db_, sql);
    if (!statement.Valid()) {
        Fail(sqlite3_errcode(db_));
        return std::nullopt;
    }
    const int rc = statement.Step();
    if (rc == SQLITE_ROW) return statement.ColumnText(0);
    if (rc == SQLITE_DONE) return std::string();
    Fail(sqlite3_errcode(db_));
    return std::nullopt;
}

bool SqliteDatabase::Fail(int code) {
    errorCode_ = code;
    errorText_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    return false;
}

}  // namespace engine
