#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

// The one engine log. Lines are kept verbatim (rich-text tags included), echoed to stderr
// and kept in a capture sink that tests read and clear.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    static std::vector<LogEntry> Captured();
    static void ClearCaptured();
    // Number of captured lines of the level that contain the fragment.
    static int Count(LogLevel level, std::string_view fragment);
    static bool Contains(std::string_view fragment);

    static void SetEchoToStderr(bool echo);
    // The sink keeps at most this many lines; the oldest go first.
    static void SetCaptureLimit(std::size_t limit);

private:
    static Log& Self();
    std::mutex mutex_;
    std::vector<LogEntry> captured_;
    std::size_t limit_ = 100000;
    bool echo_ = true;
};

}  // namespace engine
