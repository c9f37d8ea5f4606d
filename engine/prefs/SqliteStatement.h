#pragma once

#include <sqlite3.h>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// One prepared statement; values are always bound, never spliced into the SQL text.
class SqliteStatement {
public:
    SqliteStatement() = default;
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool Valid() const { return stmt_ != nullptr; }
    void Bind(int index, std::string_view text);
    void Bind(int index, long long value);
    void Bind(int index, double value);
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    // Runs the statement to its end and resets it; true when it finished without error.
    bool Run();
    void Reset();

    int ColumnType(int column) const;
    long long ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    std::string ColumnText(int column) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace engine
