#pragma once

#include <filesystem>
#include <map>

#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SqliteDatabase.h"
#include "engine/prefs/SqliteStatement.h"

namespace engine {

// Preferences in an SQLite file (WAL, full sync) inside a folder, one row per key with its type.
// Each Set, Delete and DeleteAll is its own committed transaction, or, grouped by frame, the changes
// up to a Save are one transaction that Save commits (the game saves at the end of each frame); what
// was committed survives the process being killed. The rows are read once at open; this process
// owns the file while open. Only a file SQLite finds corrupt or not a database is moved aside (never
// overwritten) and a fresh one started. Any other fault (an I/O error, a full disk) leaves the file
// where it is: the store runs on it, or, when it cannot open it, keeps its values in memory for this
// run only (with what it could read of the file) and says so in the log. Anything but a regular file
// at the file's name (a folder, a pipe, a link to nothing) is left alone the same way. While another
// process holds the file locked, grouped changes wait in memory and each Save tries once, briefly,
// to write them.
class SqlitePrefsStore final : public PrefsStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite";
    enum class Commits { EachChange, GroupedUntilSave };

    explicit SqlitePrefsStore(std::filesystem::path folder, Commits commits = Commits::EachChange);
    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    std::optional<PrefValue> Get(const std::string& key) const override;
    void Set(const std::string& key, const PrefValue& value) override;
    bool Has(const std::string& key) const override;
    void Delete(const std::string& key) override;
    void DeleteAll() override;
    // Commits the changes grouped since the last Save; a failed commit is logged and tried again.
    void Save() override;

    const std::filesystem::path& File() const { return file_; }
    // False when the file could not be used and values live in memory only.
    bool OnDisk() const { return db_.IsOpen(); }
    std::optional<std::string> Fault() const override;

private:
    bool OpenFile();
    bool Configure();
    bool CheckFile();
    bool LoadRows();
    void LoadRow(const SqliteStatement& row);
    void MoveAside();
    void ReadWhatRemains();
    void Report(const std::string& action, const std::string& key);
    bool Group();
    bool Write(const std::string& key, const std::optional<PrefValue>& value);
    bool WriteAll();
    void WriteWaiting();
    void Note(const std::string& fault);

    std::filesystem::path file_;
    Commits commits_;
    std::string problem_;
    bool unsound_ = false;   // SQLite found the file corrupt or not a database
    bool grouping_ = false;  // a grouped transaction is open
    std::string fault_;      // the first thing the store failed to keep on disk

    // Changes made while another process held the file: a key's value, or none for a deletion.
    bool locked_ = false;
    bool waitingDeleteAll_ = false;
    std::map<std::string, std::optional<PrefValue>> waiting_;

    std::map<std::string, PrefValue> values_;
    SqliteDatabase db_;
    SqliteStatement upsert_;
    SqliteStatement delete_;
    SqliteStatement deleteAll_;
};

}  // namespace engine
