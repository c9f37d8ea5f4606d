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

// The one engine log. Lines are echoed to stderr: their rich-text markup as terminal colours on a
// terminal, taken out otherwise. Where a capture is asked for (tests), lines are also kept verbatim
// (tags included) in a ring of bounded size that tests read and clear; none are kept by default.
class Log {
public:
    static constexpr std::size_t kTestCaptureLimit = 100000;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    static std::vector<LogEntry> Captured();
    static void ClearCaptured();
    // Number of captured lines of the level that contain the fragment.
    static int Count(LogLevel level, std::string_view fragment);
    static bool Contains(std::string_view fragment);

    // Error lines written since the start, and the last of them (watchers that run every frame).
    static std::size_t ErrorsWritten();
    static std::string LastError();

    static void SetEchoToStderr(bool echo);
    // Lines below the level are not echoed (they are still captured).
    static void SetEchoLevel(LogLevel minimum);
    // Markup as terminal colours, or taken out; by default colours when stderr is a terminal.
    static void SetEchoColours(bool colours);
    // The capture keeps at most this many lines, the oldest going first; 0 keeps none.
    static void SetCaptureLimit(std::size_t limit);
    // Empties the capture and echoes again from Info on, as at start-up.
    static void Reset();

private:
    Log();
    static Log& Self();
    void Keep(LogLevel level, std::string_view text);
    template <typename Visit>
    void EachCaptured(Visit&& visit) const;

    std::mutex mutex_;
    std::vector<LogEntry> ring_;
    std::size_t oldest_ = 0;  // where the ring starts once full
    std::size_t limit_ = 0;
    std::size_t errors_ = 0;
    std::string lastError_;
    LogLevel echoLevel_ = LogLevel::Info;
    bool echo_ = true;
    bool colours_ = false;
};

}  // namespace engine
