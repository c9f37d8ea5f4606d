/*
 * Echoes log lines to stderr and keeps the newest in a ring for later queries. The public calls
 * work on the one Log that Self creates and hold its mutex, so Keep and EachCaptured, which do not
 * lock, rely on the caller having it. Write echoes, counts errors and captures as separate steps,
 * so a line below the echo level is still counted and kept.
 */
#include "engine/log/Log.h"

#include <unistd.h>

#include <cstdio>

#include "engine/log/TerminalText.h"
#include "engine/service/PersistentState.h"

namespace engine {

Log::Log() : colours_(isatty(fileno(stderr)) == 1) {}

Log& Log::Self() {
    static Log log;
    return log;
}

void Log::Reset() {
    // ClearCaptured takes the mutex itself, and std::mutex is not recursive, so this call must
    // come before the lock below.
    ClearCaptured();
    Log& self = Self();
    std::lock_guard lock(self.mutex_);
    // The error count, the last error and the colour choice keep their values.
    self.echo_ = true;
    self.echoLevel_ = LogLevel::Info;
}

namespace {
// The capture limit is the process's choice and stays.
[[maybe_unused]] const bool kPersistentState = PersistentState::Register("Log", [] { Log::Reset(); });
}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    Log& self = Self();
    std::lock_guard lock(self.mutex_);
    if (self.echo_ && level >= self.echoLevel_) {
        // Indexed by the level's value, so the order must match LogLevel: Info 0, Warning 1, Error
        // 2.
        static constexpr const char* kPrefix[] = {"", "warning: ", "error: "};
        const std::string shown = self.colours_ ? TerminalText::Coloured(text) : TerminalText::Plain(text);
        std::fprintf(stderr, "%s%s\n", kPrefix[static_cast<int>(level)], shown.c_str());
    }
    if (level == LogLevel::Error) {
        ++self.errors_;
        self.lastError_ = text;
    }
    self.Keep(level, text);
}

std::size_t Log::ErrorsWritten() {
    Log& self = Self();
    std::lock_guard lock(self.mutex_);
    return self.errors_;
}

std::string Log::LastError() {
    Log& self = Self();
    std::lock_guard lock(self.mutex_);
    return self.lastError_;
}

void Log::Keep(LogLevel level, std::string_view text) {
    // Without this return, a limit of 0 would index an empty ring and take a remainder by zero
    // below.
    if (limit_ == 0) return;
    if (ring_.size() < limit_) {
        ring_.push_back({level, std::string(text)});
        return;
    }
    // A full ring overwrites its oldest line and moves the start on. With A, B, C and oldest_ 0, D
    // replaces A and oldest_ becomes 1, so reading from there gives B, C, D.
    ring_[oldest_] = {level, std::string(text)};
    oldest_ = (oldest_ + 1) % ring_.size();
}

// Goes from oldest to newest; until the ring is full, oldest_ is 0 and this is plain insertion
// order. The visitor runs under the mutex, so it must not call a Log function that locks.
template <typename Visit>
void Log::EachCaptured(Visit&& visit) const {
    for (std::size_t i = 0; i < ring_.size(); ++i) visit(ring_[(oldest_ + i) % ring_.size()]);
}

std::vector<LogEntry> Log::Captured() {
    Log& self = Self();
    std::lock_guard lock(self.mutex_);
    std::vector<LogEntry> lines;
    lines.reserve(self.ring_.size());
    self.EachCaptured([&lines](const LogEntry& entry) { lines.push_back(entry); });
    return lines;
}

void Log::ClearCaptured() {
    Log& self = Self();
    std::lock_guard lock(self.mutex_);
    self.ring_.clear();
    self.oldest_ = 0;
}

int Log::Count(LogLevel level, std::string_view fragment) {
    Log& self = Self();
    std::lock_guard lock(self.mutex_);
    int count = 0;
    self.EachCaptured([&](const LogEntry& entry) {
        // An empty fragment is found in every line, so it counts all lines of the level.
        if (entry.level == level && entry.text.find(fragment) != std::string::npos) ++count;
    });
    return count;
}

bool Log::Contains(std::string_view fragment) {
    Log& self = Self();
    std::lock_guard lock(self.mutex_);
    bool found = false;
    self.EachCaptured([&](const LogEntry& entry) { found = found || entry.text.find(fragment) != std::string::npos; });
    return found;
}

void Log::SetEchoToStderr(bool echo) {
    Log& self = Self();
    std::lock_guard lock(self.mutex_);
    self.echo_ = echo;
}

void Log::SetEchoLevel(LogLevel minimum) {
    Log& self = Self();
    std::lock_guard lock(self.mutex_);
    self.echoLevel_ = minimum;
}

void Log::SetEchoColours(bool colours) {
    Log& self = Self();
    std::lock_guard lock(self.mutex_);
    self.colours_ = colours;
}

void Log::SetCaptureLimit(std::size_t limit) {
    Log& self = Self();
    std::lock_guard lock(self.mutex_);
    // The newest lines stay, oldest first.
    std::vector<LogEntry> lines;
    self.EachCaptured([&lines](const LogEntry& entry) { lines.push_back(entry); });
    // Five lines with a limit of 2 lose the first 3. The ring is laid out straight again with
    // oldest_ at 0, since Keep appends while there is room and would otherwise put new lines out
    // of order after the limit grows.
    if (lines.size() > limit) lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(limit));
    self.ring_ = std::move(lines);
    self.oldest_ = 0;
    self.limit_ = limit;
}

}  // namespace engine
