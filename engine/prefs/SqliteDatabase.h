#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// One open SQLite connection, closed with its owner.
class SqliteDatabase {
public:
    SqliteDatabase() = default;
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Opens (creating when absent) the file read-write; false with ErrorCode/ErrorText set otherwise.
    bool Open(const std::filesystem::path& file);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    sqlite3* Handle() const { return db_; }

    // Fixed SQL of the program's own (pragmas, schema); never built from values.
    bool Exec(std::string_view sql);
    // The first column of the first row of a fixed query ("" when it has no row), none on error.
    std::optional<std::string> QueryText(std::string_view sql);

    int ErrorCode() const { return errorCode_; }
    const std::string& ErrorText() const { return errorText_; }

private:
    bool Fail(int code);

    sqlite3* db_ = nullptr;
    int errorCode_ = SQLITE_OK;
    std::string errorText_;
};

}  // namespace engine
