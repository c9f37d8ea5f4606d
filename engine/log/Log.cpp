#include "engine/log/Log.h"

#include <cstdio>

namespace engine {

Log& Log::Self() {
    static Log log;
    return log;
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    Log& self = Self();
    std::lock_guard lock(self.mutex_);
    if (self.echo_) {
        static constexpr const char* kPrefix[] = {"", "warning: ", "error: "};
        std::fprintf(stderr, "%s%.*s\n", kPrefix[static_cast<int>(level)], static_cast<int>(text.size()),
                     text.data());
    }
    if (self.captured_.size() >= self.limit_ && !self.captured_.empty()) {
        self.captured_.erase(self.captured_.begin());
    }
    self.captured_.push_back({level, std::string(text)});
}

std::vector<LogEntry> Log::Captured() {
    Log& self = Self();
    std::lock_guard lock(self.mutex_);
    return self.captured_;
}

void Log::ClearCaptured() {
    Log& self = Self();
    std::lock_guard lock(self.mutex_);
    self.captured_.clear();
}

int Log::Count(LogLevel level, std::string_view fragment) {
    Log& self = Self();
    std::lock_guard lock(self.mutex_);
    int count = 0;
    for (const auto& entry : self.captured_) {
        if (entry.level == level && entry.text.find(fragment) != std::string::npos) ++count;
    }
    return count;
}

bool Log::Contains(std::string_view fragment) {
    Log& self = Self();
    std::lock_guard lock(self.mutex_);
    for (const auto& entry : self.captured_) {
        if (entry.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

void Log::SetEchoToStderr(bool echo) {
    Log& self = Self();
    std::lock_guard lock(self.mutex_);
    self.echo_ = echo;
}

void Log::SetCaptureLimit(std::size_t limit) {
    Log& self = Self();
    std::lock_guard lock(self.mutex_);
    self.limit_ = limit;
}

}  // namespace engine
