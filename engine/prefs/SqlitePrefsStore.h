#pragma once

#include <filesystem>
#include <map>

#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SqliteDatabase.h"
#include "engine/prefs/SqliteStatement.h"

namespace engine {

// Preferences in an SQLite file (WAL, full sync) inside a folder, one row per key with its type.
// Every Set, Delete and DeleteAll is its own committed transaction, so whatever returned survives
// the process being killed. The rows are read once at open; this process owns the file while open.
// A file that cannot be read as a store is moved aside (never overwritten) and a fresh one started;
// when even that fails the store keeps its values in memory and says so in the log.
class SqlitePrefsStore final : public PrefsStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite";

    explicit SqlitePrefsStore(std::filesystem::path folder);

    std::optional<PrefValue> Get(const std::string& key) const override;
    void Set(const std::string& key, const PrefValue& value) override;
    bool Has(const std::string& key) const override;
    void Delete(const std::string& key) override;
    void DeleteAll() override;
    // Every change is on disk already.
    void Save() override {}

    const std::filesystem::path& File() const { return file_; }
    // False when the file could not be used and values live in memory only.
    bool OnDisk() const { return db_.IsOpen(); }

private:
    bool OpenFile();
    bool Configure();
    bool CheckFile();
    bool LoadRows();
    void LoadRow(const SqliteStatement& row);
    void MoveAside();
    void Report(const std::string& action, const std::string& key);

    std::string problem_;

    std::filesystem::path file_;
    std::map<std::string, PrefValue> values_;
    SqliteDatabase db_;
    SqliteStatement upsert_;
    SqliteStatement delete_;
    SqliteStatement deleteAll_;
};

}  // namespace engine
