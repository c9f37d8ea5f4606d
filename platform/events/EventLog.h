#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/events/EventRecord.h"

namespace platform {

// What the game sent to analytics and attribution: every call is kept in memory (tests read it) and,
// once a save folder is open, appended as one JSON line to events.jsonl there. Services pass only what
// they send; keys and app tokens never reach it.
class EventLog {
public:
    static constexpr const char* FILE_NAME = "events.jsonl";

    static void Append(std::string service, std::string name, nlohmann::ordered_json parameters = nlohmann::ordered_json::object());

    // Appends to <saveFolder>/events.jsonl from now on (the folder is created when needed); when
    // something other than a regular file is at that name, says why and keeps the records in memory only.
    static std::optional<std::string> OpenFolder(const std::filesystem::path& saveFolder);
    static void Close();
    static std::optional<std::filesystem::path> File();

    static std::vector<EventRecord> Records();
    static std::vector<EventRecord> RecordsOf(std::string_view service);
    // Empties the in-memory sink; the file keeps its lines.
    static void Clear();
    // The kept lines are bounded; the oldest go first.
    static void SetMemoryLimit(std::size_t limit);

    // The records of an event-log file; a line that is not a record is skipped.
    static std::vector<EventRecord> ReadFile(const std::filesystem::path& file);

private:
    static EventLog& Self();
    static std::string Now();
    void WriteLine(const EventRecord& record);

    std::mutex mutex_;
    std::vector<EventRecord> records_;
    std::size_t limit_ = 100000;
    std::optional<std::filesystem::path> file_;
    bool reportedWriteError_ = false;
};

}  // namespace platform
