/*
 * Keeps a record of events in memory and, while a folder is open, in a file with one JSON object
 * per line. The static methods work on one shared instance and take its mutex, so they can be
 * called from different threads. Append stamps the record, writes it out through WriteLine, then
 * stores it in memory; a failed write does not lose the stored copy. ReadFile stands apart: it
 * reads the file it is given and touches no shared state.
 */
#include "platform/events/EventLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <string>

#include "engine/device/SafeFile.h"
#include "engine/json/BoundedJson.h"
#include "engine/log/Log.h"
#include "engine/service/PersistentState.h"

namespace platform {

namespace {

// A run killed mid-write leaves its last line torn; the next record must not be glued onto it.
bool EndsMidLine(const engine::SafeFile& file) {
    // An empty file, or one whose size cannot be read, counts as ending cleanly, so no blank line
    // is put at its start.
    struct stat info {};
    if (::fstat(file.Fd(), &info) != 0 || info.st_size <= 0) return false;
    char last = '\n';
    // For a file of 120 bytes this reads the byte at offset 119. Reading by offset leaves the file
    // position alone.
    return ::pread(file.Fd(), &last, 1, info.st_size - 1) == 1 && last != '\n';
}

}  // namespace

EventLog& EventLog::Self() {
    // Built on the first call; the language makes that construction happen once even when threads
    // race.
    static EventLog log;
    return log;
}

std::string EventLog::Now() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The remainder keeps the part below a second: 5042 ms since the epoch gives 42, printed as
    // ".042Z" so the width stays fixed.
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    char full[48];
    std::snprintf(full, sizeof full, "%.*s.%03dZ", static_cast<int>(length), text, static_cast<int>(millis));
    return full;
}

void EventLog::Append(std::string service, std::string name, nlohmann::ordered_json parameters) {
    EventRecord record{Now(), std::move(service), std::move(name), std::move(parameters)};
    EventLog& self = Self();
    std::lock_guard lock(self.mutex_);
    // The line is written before the record is moved into the vector below, because the move
    // empties it.
    if (self.file_) self.WriteLine(record);
    // With a limit of 3 and a, b, c held, appending d drops a. The empty check keeps erase off an
    // empty vector when the limit is 0.
    if (self.records_.size() >= self.limit_ && !self.records_.empty()) self.records_.erase(self.records_.begin());
    self.records_.push_back(std::move(record));
}

void EventLog::WriteLine(const EventRecord& record) {
    // Opened afresh for each line (the file may be removed between runs), never waiting on a pipe.
    engine::SafeFile out = engine::SafeFile::OpenRegular(*file_, O_RDWR | O_APPEND | O_CREAT);
    // Without indentation the JSON stays on one line, and line breaks inside strings are escaped,
    // so one line is one record. Invalid UTF-8 is replaced; the default handler would throw.
    std::string line = record.ToJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
    if (out.IsOpen() && EndsMidLine(out)) line.insert(line.begin(), '\n');
    // Only the first failure is logged, or a full disk would add an error for every event.
    // OpenFolder clears the flag, so a new folder can report again.
    if ((!out.IsOpen() || !out.Write(line.data(), line.size())) && !reportedWriteError_) {
        reportedWriteError_ = true;
        engine::Log::Error("[EventLog] Cannot write " + file_->string() + ": " + out.Problem());
    }
}

std::optional<std::string> EventLog::OpenFolder(const std::filesystem::path& saveFolder) {
    std::error_code error;
    std::filesystem::create_directories(saveFolder, error);
    // A failure here is only logged; the path is still taken below, and each later Append tries to
    // open the file again.
    if (error) engine::Log::Error("[EventLog] Cannot create " + saveFolder.string() + ": " + error.message());
    const std::filesystem::path file = saveFolder / FILE_NAME;
    EventLog& self = Self();
    std::lock_guard lock(self.mutex_);
    self.reportedWriteError_ = false;
    if (auto problem = engine::SafeFile::NotRegular(file)) {
        // Forgets an earlier folder too, so events do not go on being written to the previous
        // file.
        self.file_.reset();
        engine::Log::Error("[EventLog] Cannot keep the events: " + *problem + "; they are kept in memory only");
        return problem;
    }
    self.file_ = file;
    return std::nullopt;
}

void EventLog::Close() {
    EventLog& self = Self();
    std::lock_guard lock(self.mutex_);
    // Forgetting the path is enough, since WriteLine opens the file for each line and nothing is
    // held open in between.
    self.file_.reset();
}

std::optional<std::filesystem::path> EventLog::File() {
    EventLog& self = Self();
    std::lock_guard lock(self.mutex_);
    return self.file_;
}

std::vector<EventRecord> EventLog::Records() {
    EventLog& self = Self();
    std::lock_guard lock(self.mutex_);
    return self.records_;
}

std::vector<EventRecord> EventLog::RecordsOf(std::string_view service) {
    std::vector<EventRecord> result;
    // Records returns a copy made under the lock, so the matches can be moved out of it without
    // disturbing the log.
    for (auto& record : Records()) {
        if (record.service == service) result.push_back(std::move(record));
    }
    return result;
}

void EventLog::Clear() {
    EventLog& self = Self();
    std::lock_guard lock(self.mutex_);
    self.records_.clear();
}

void EventLog::SetMemoryLimit(std::size_t limit) {
    EventLog& self = Self();
    std::lock_guard lock(self.mutex_);
    self.limit_ = limit;
}

std::vector<EventRecord> EventLog::ReadFile(const std::filesystem::path& file) {
    std::vector<EventRecord> result;
    // A file that cannot be opened gives no lines, and so an empty result.
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const nlohmann::ordered_json parsed = engine::BoundedJson::ParseOrdered(line);
        if (auto record = EventRecord::FromJson(parsed)) result.push_back(std::move(*record));
    }
    return result;
}

}  // namespace platform

namespace {
// Put back as a fresh process has it (between tests).
[[maybe_unused]] const bool kPersistentState = engine::PersistentState::Register("EventLog", [] {
    platform::EventLog::Close();
    platform::EventLog::Clear();
});
}  // namespace
